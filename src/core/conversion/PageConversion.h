#pragma once

#include "core/page/PageText.h"

#include <QString>

// Converting one exercise file to its page, as the headless converter does.
namespace conversion {

struct Result
{
    PageText page;
    QString error; // French, naming the file; empty on success
    bool ok() const { return error.isEmpty(); }
};

// The French sentence for a file whose extension names no kind.
QString unknownKindMessage(const QString &path);

// Reads the exercise file, recognising its kind from the extension.
Result pageForExerciseFile(const QString &path);

} // namespace conversion
