#pragma once

#include <QString>

// What the headless converter does with --scorm.
namespace scorm {

// Reads the exercise file, builds its page exactly as a conversion to
// .HTML would, and writes the package to zipPath. Returns the French error
// sentence naming the file, empty on success.
QString exportExerciseFile(const QString &exercisePath, const QString &zipPath);

} // namespace scorm
