#pragma once

#include "core/fileio/FileResult.h"
#include "core/page/PageText.h"

#include <QByteArray>
#include <QString>

// What the headless converter does with --scorm.
namespace scorm {

// The package, as zip bytes, of an exercise file whose page the
// conversion built; the package's name is the one a failure gives.
FileResult<QByteArray> packageOfPage(const QString &exercisePath, const PageText &page, const QString &zipPath);

} // namespace scorm
