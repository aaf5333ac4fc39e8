#include "gui/editor/PagePreview.h"

#include "gui/editor/HtmlPageWriter.h"
#include "gui/platform/Dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Removed when the program ends; a browser opens its page long before.
QTemporaryDir &previewFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tavrona-lexima-apercu-XXXXXX"));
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
    if (!writePageFile(window, path, page))
        return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        appDialogs().warn(window, QStringLiteral("Aucun navigateur n'a pu être lancé pour afficher la page."));
}
