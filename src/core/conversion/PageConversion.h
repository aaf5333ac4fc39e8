#pragma once

#include "core/fileio/FileResult.h"
#include "core/page/AdaptiveSettings.h"
#include "core/page/PageText.h"
#include "core/worksheet/Worksheet.h"

#include <QString>

// Converting one exercise file to its page, as the headless converter does.
namespace conversion {

using Result = FileResult<PageText>;

// The French sentence for a file whose extension names no kind.
QString unknownKindMessage(const QString &path);

// Beside the exercise, under its name with suffix in place of its
// extension: the page ".HTML", the package ".zip".
QString outputPathFor(const QString &exercisePath, const QString &suffix);

// Which of its two pages an exercise becomes.
enum class Page { Classic, Adaptive };

// Reads the exercise file, recognising its kind from the extension; the
// settings are the adaptive page's.
Result pageForExerciseFile(const QString &path, Page page = Page::Classic,
                           const adaptive_frame::Settings &settings = {});

// The same file's worksheet and key, with the same refusals, titled by
// the file's name.
FileResult<Worksheet> worksheetForExerciseFile(const QString &path);

} // namespace conversion
