#include "gui/platform/PagePreview.h"

#include "core/document/FileIo.h"
#include "gui/platform/BusyPointer.h"
#include "gui/platform/Dialogs.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Removed when the program ends; a browser opens its page long before.
QTemporaryDir &previewFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// A new name each time, so a browser never shows an earlier page from its cache.
QString nextPreviewPath()
{
    static int previews = 0;
    return previewFolder().filePath(QStringLiteral("apercu-%1.HTML").arg(++previews));
}

} // namespace

void previewPage(QWidget *window, const PageText &page)
{
    const QString path = nextPreviewPath();
    QString error;
    {
        BusyPointer busy;
        error = fileio::writeFileAtomically(path, page::toBytes(page)).error();
    }
    if (!error.isEmpty()) {
        appDialogs().warn(window, error);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        appDialogs().warn(window, QStringLiteral("Aucun navigateur n'a pu être lancé pour afficher la page."));
}
