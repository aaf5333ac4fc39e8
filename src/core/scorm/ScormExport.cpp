#include "core/scorm/ScormExport.h"

#include "core/conversion/PageConversion.h"
#include "core/exercises/ExerciseKind.h"
#include "core/scorm/ScormPackage.h"

#include <QFileInfo>

namespace scorm {

QString exportExerciseFile(const QString &exercisePath, const QString &zipPath)
{
    const conversion::Result converted = conversion::pageForExerciseFile(exercisePath);
    if (!converted.ok())
        return converted.error();
    // A converted file has a known kind.
    const ExerciseKind &kind = *exerciseKindForPath(exercisePath);
    const QString name = QFileInfo(exercisePath).completeBaseName();
    return writePackage(zipPath, packageFiles(kind, name, page::toBytes(converted.value())));
}

} // namespace scorm
