// Any bytes, read as an exercise file of one kind, must give a page: no
// crash, no hang, whatever the file holds.
#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/exercises/ExerciseKind.h"
#include "core/page/PageText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const ExerciseKind *kind = exerciseKindForPath(QStringLiteral("exercice." LEXIMA_FUZZ_EXTENSION));
    if (!kind)
        std::abort();
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = ExerciseFileReader::linesOf(bytes);

    // Lines read back from their own writing are the same lines.
    if (ExerciseFileReader::linesOf(ExerciseFileWriter::toBytes(lines)) != lines)
        std::abort();

    const QByteArray page = page::toBytes(kind->pageFromLines(lines));
    if (!page.endsWith("\r\n"))
        std::abort();
    return 0;
}
