/*
 * Exports a page as a SCORM package: it settles a path with the user, builds the package's files
 * from the page's bytes and writes them, announcing the end only when the write succeeded.
 */
#include "gui/editor/ScormPackageWriter.h"

#include "core/scorm/ScormPackage.h"
#include "gui/document/ExerciseDocument.h"
#include "gui/editor/WriteTellingFailure.h"
#include "gui/platform/Dialogs.h"

#include <QFileInfo>

void ScormPackageWriter::write(const PageText &page, const QString &exercisePath)
{
    const QString initial =
        packagePath_.isEmpty() ? exerciseNameWith(exercisePath, QStringLiteral(".zip")) : packagePath_;
    const std::optional<QString> chosen =
        appDialogs().saveFileName(window_, QStringLiteral("Paquets SCORM (*.zip)|*.zip"), initial);
    if (!chosen)
        return;
    // Stored before the confirmation, so packagePath() returns this path even when the replacement
    // is refused or the write fails.
    packagePath_ = *chosen;
    if (!confirmReplaceIfExists(window_, packagePath_))
        return;
    const QString name = QFileInfo(exercisePath.isEmpty() ? packagePath_ : exercisePath).completeBaseName();
    const bool written = writeTellingFailure(window_, [&] {
        return scorm::writePackage(packagePath_, scorm::packageFiles(kind_, name, page::toBytes(page)));
    });
    if (written)
        appDialogs().inform(window_, QStringLiteral("L'exportation est terminée."));
}
