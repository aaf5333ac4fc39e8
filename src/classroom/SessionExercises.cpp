/*
 * Converts an exercise file into its adaptive page and pairs it with the file's name less its last
 * suffix, or passes the converter's failure on.
 */
#include "classroom/SessionExercises.h"

#include "core/conversion/PageConversion.h"

#include <QFileInfo>

namespace classroom {

FileResult<SessionExercise> sessionExerciseFromFile(const QString &path)
{
    const conversion::Result page = conversion::pageForExerciseFile(path, conversion::Page::Adaptive);
    if (!page.ok())
        return FileResult<SessionExercise>::failure(page);
    return SessionExercise{QFileInfo(path).completeBaseName(), page::toBytes(page.value())};
}

} // namespace classroom
