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
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = ExerciseFileReader::linesOf(bytes);
    // The line rules alone: lines written and read back are the same lines,
    // and the same however the bytes arrive in pieces.
    if (ExerciseFileReader::linesOf(ExerciseFileWriter::toBytes(lines)) != lines)
        std::abort();
    const qsizetype piece = size == 0 ? 1 : 1 + data[0] % 64;
    if (ExerciseFileReader::linesOf(bytes, ExerciseFileReader::kAllLines, ExerciseFileReader::kNoText, piece) != lines)
        std::abort();

    const QByteArray saved = ExerciseFileWriter::toBytes(kind.layoutRoundTrip(lines));
    const QStringList savedAgain = kind.layoutRoundTrip(ExerciseFileReader::linesOf(saved));
    if (ExerciseFileWriter::toBytes(savedAgain) != saved)
        std::abort();
    return 0;
}
