#include "gui/editor/PagePreview.h"

#include "core/fileio/FileErrors.h"
#include "gui/editor/ExportWriter.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/EndingSignals.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <cerrno>
#include <memory>

namespace {

QString unusableFolderMessage(const QString &folder, const QString &reason)
{
    return QStringLiteral("L'aperçu n'est pas possible : le dossier des fichiers temporaires %1 n'est pas "
                          "utilisable (%2).")
        .arg(fileio::nativePath(folder), reason);
}

// Made at the first preview, removed when the program ends, by a signal
// too; a browser opens its page long before. Null, *problem told, when the
// system's temporary folder cannot hold it: it is never made elsewhere.
QTemporaryDir *previewFolder(QString *problem)
{
    static std::unique_ptr<QTemporaryDir> folder;
    if (folder)
        return folder.get();
    // A TMPDIR that names no folder gives no path at all; the previews
    // would then go to the root of the disk.
    const QString temp = QDir::tempPath();
    const QString named = temp.isEmpty() ? qEnvironmentVariable("TMPDIR") : temp;
    if (temp.isEmpty() || !QFileInfo(temp).isDir()) {
        *problem = unusableFolderMessage(named, fileio::reasonFor(QFileInfo::exists(named) ? ENOTDIR : ENOENT));
        return nullptr;
    }
    if (QDir(temp).isRoot()) {
        *problem = unusableFolderMessage(named, QStringLiteral("c'est la racine du disque"));
        return nullptr;
    }
    errno = 0;
    auto made = std::make_unique<QTemporaryDir>(temp + QStringLiteral("/tavrona-lexima-apercu-XXXXXX"));
    if (!made->isValid()) {
        *problem = unusableFolderMessage(named, fileio::reasonFor(errno));
        return nullptr;
    }
    folder = std::move(made);
    removeWhenEndedBySignal(folder->path());
    return folder.get();
}

// A new name each time, so a browser never shows an earlier page from its cache.
QString nextPreviewPath(QTemporaryDir &folder)
{
    static int previews = 0;
    return folder.filePath(QStringLiteral("apercu-%1.HTML").arg(++previews));
}

QString openByHand(const QString &path)
{
    return QStringLiteral(" Vous pouvez l'ouvrir vous-même dans un navigateur : %1").arg(fileio::nativePath(path));
}

void openWithDesktopServices(QWidget *window, const QString &path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        appDialogs().warn(window, QStringLiteral("Aucun navigateur n'a pu être lancé pour afficher la page.")
                                      + openByHand(path));
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// xdg-open says by its exit status whether the page was shown, which Qt's
// desktop services do not pass on. It may wait for the browser to end, so
// it is not waited for.
void openInBrowser(QWidget *window, const QString &path)
{
    auto *opener = new QProcess(QCoreApplication::instance());
    const QPointer<QWidget> asking = window;
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, asking, path](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             appDialogs().warn(asking, QStringLiteral("Le navigateur n'a pas pu afficher la page.")
                                                           + openByHand(path));
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, asking, path](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        // No xdg-open: the desktop services know other ways.
        openWithDesktopServices(asking, path);
    });
    opener->start(QStringLiteral("xdg-open"), {QUrl::fromLocalFile(path).toString()});
}
#else
void openInBrowser(QWidget *window, const QString &path)
{
    openWithDesktopServices(window, path);
}
#endif

} // namespace

void previewPage(QWidget *window, const PageText &page)
{
    QString problem;
    QTemporaryDir *folder = previewFolder(&problem);
    if (!folder) {
        appDialogs().warn(window, problem);
        return;
    }
    const QString path = nextPreviewPath(*folder);
    if (writePageFile(window, path, page))
        openInBrowser(window, path);
}
