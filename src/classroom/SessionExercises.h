#pragma once

#include "classroom/ClassSession.h"
#include "core/fileio/FileResult.h"

#include <QString>

namespace classroom {

// The exercise file's adaptive page, titled by the file's name, with the
// converter's refusals and messages.
FileResult<SessionExercise> sessionExerciseFromFile(const QString &path);

} // namespace classroom
