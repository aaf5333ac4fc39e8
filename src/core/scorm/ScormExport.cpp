#include "core/scorm/ScormExport.h"

#include "core/conversion/PageConversion.h"
#include "core/exercises/ExerciseKind.h"
#include "core/scorm/ScormPackage.h"

#include <QFileInfo>

namespace scorm {

FileResult<> exportExerciseFile(const QString &exercisePath, const QString &zipPath, fileio::Existing existing)
{
    const conversion::Result converted = conversion::pageForExerciseFile(exercisePath);
    if (!converted.ok())
        return FileResult<>::failure(converted);
    // A converted file has a known kind.
    const ExerciseKind &kind = *exerciseKindForPath(exercisePath);
    const QString name = QFileInfo(exercisePath).completeBaseName();
    return writePackage(zipPath, packageFiles(kind, name, page::toBytes(converted.value())), existing);
}

} // namespace scorm
