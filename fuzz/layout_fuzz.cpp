// Any bytes, read as an exercise file of one kind, give a model that the
// layout writes and reads back unchanged: what a save writes, an open
// reads again the same, and saving it again writes the same bytes.
#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "fuzz/FuzzedKind.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ExerciseKind &kind = fuzzedKind();
    const QStringList lines =
        ExerciseFileReader::linesOf(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    // The line rules alone: lines written and read back are the same lines.
    if (ExerciseFileReader::linesOf(ExerciseFileWriter::toBytes(lines)) != lines)
        std::abort();

    const QByteArray saved = ExerciseFileWriter::toBytes(kind.layoutRoundTrip(lines));
    const QStringList savedAgain = kind.layoutRoundTrip(ExerciseFileReader::linesOf(saved));
    if (ExerciseFileWriter::toBytes(savedAgain) != saved)
        std::abort();
    return 0;
}
