#pragma once

#include "core/document/FileIo.h"

#include <QString>

// What the headless converter does with --scorm.
namespace scorm {

// Reads the exercise file, builds its page exactly as a conversion to
// .HTML would, and writes the package to zipPath.
FileResult<> exportExerciseFile(const QString &exercisePath, const QString &zipPath,
                                fileio::Existing existing = fileio::Existing::Replace);

} // namespace scorm
