/*
 * Asks where a built page should go, writes it there and reports success; writePageFile does the
 * writing step alone, for a path already chosen.
 */
#include "gui/editor/HtmlPageWriter.h"

#include "gui/document/ExerciseDocument.h"
#include "gui/editor/WriteTellingFailure.h"
#include "gui/platform/Dialogs.h"

bool writePageFile(QWidget *window, const QString &path, const PageText &parts)
{
    return writeTellingFailure(window, [&] { return page::writeFile(path, parts); });
}

void HtmlPageWriter::write(const PageText &parts, const QString &exercisePath)
{
    const QString initial = pagePath_.isEmpty() ? exerciseNameWith(exercisePath, QStringLiteral(".HTML")) : pagePath_;
    const std::optional<QString> chosen =
        appDialogs().saveFileName(window_, QStringLiteral("Fichiers HTML (*.HTML)|*.HTML"), initial);
    if (!chosen)
        return;
    // Remembered before the question about replacing, so a teacher who declines is offered this
    // name again next time.
    pagePath_ = *chosen;
    if (!confirmReplaceIfExists(window_, pagePath_))
        return;
    if (writePageFile(window_, pagePath_, parts))
        appDialogs().inform(window_, QStringLiteral("La conversion est terminée."));
}
