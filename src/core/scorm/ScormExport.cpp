/*
 * Packages an already converted page: the kind and the file's name up to its last dot go with the
 * page's bytes to packageFiles, and zipped makes the archive.
 */
#include "core/scorm/ScormExport.h"

#include "core/exercises/ExerciseKind.h"
#include "core/scorm/ScormPackage.h"

#include <QFileInfo>

namespace scorm {

FileResult<QByteArray> packageOfPage(const QString &exercisePath, const PageText &page, const QString &zipPath)
{
    // A converted file has a known kind.
    const ExerciseKind &kind = *exerciseKindForPath(exercisePath);
    const QString name = QFileInfo(exercisePath).completeBaseName();
    return zipped(zipPath, packageFiles(kind, name, page::toBytes(page)));
}

} // namespace scorm
