#include "gui/editor/HtmlPageWriter.h"

#include "gui/platform/BusyPointer.h"
#include "gui/document/ExerciseDocument.h"
#include "core/document/FileIo.h"
#include "gui/platform/Dialogs.h"

void HtmlPageWriter::write(const PageText &parts)
{
    const std::optional<QString> chosen =
        appDialogs().saveFileName(window_, QStringLiteral("Fichiers HTML (*.HTML)|*.HTML"), pagePath_);
    if (!chosen)
        return;
    pagePath_ = *chosen;
    if (!confirmReplaceIfExists(window_, pagePath_))
        return;
    QString error;
    {
        BusyPointer busy;
        error = fileio::writeFileAtomically(pagePath_, page::toBytes(parts)).error();
    }
    if (!error.isEmpty()) {
        appDialogs().warn(window_, error);
        return;
    }
    appDialogs().inform(window_, QStringLiteral("La conversion est terminée."));
}
