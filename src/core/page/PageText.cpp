#include "core/page/PageText.h"

#include "core/document/ExerciseFileWriter.h"

namespace page {

QByteArray toBytes(const PageText &parts)
{
    // Same rule as an exercise file: every part followed by CR LF.
    return ExerciseFileWriter::toBytes(parts);
}

} // namespace page
