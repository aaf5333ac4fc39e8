// Any bytes, read as an exercise file of one kind, give a whole page. They
// are read as the converter reads a file: in pieces (here of a size the
// bytes choose), up to the kind's line limit, its long text joined.
#include "core/document/ExerciseFileReader.h"
#include "core/page/PageText.h"
#include "fuzz/FuzzedKind.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ExerciseKind &kind = fuzzedKind();
    const qsizetype piece = size == 0 ? 1 : 1 + data[0] % 64;
    const QStringList lines = ExerciseFileReader::linesOf(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), kind.lineLimit, kind.textFrom, piece);
    const QByteArray page = page::toBytes(kind.pageFromLines(lines));
    if (!page.endsWith("\r\n") || !page.contains("</html>"))
        std::abort();
    // The converter's road, the long text kept as the file's bytes, gives
    // the same page.
    if (kind.pageFromCp1252Lines) {
        const QByteArrayList bytes = ExerciseFileReader::cp1252LinesOf(
            QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), kind.lineLimit, kind.textFrom, piece);
        if (page::toBytes(kind.pageFromCp1252Lines(bytes)) != page)
            std::abort();
    }
    return 0;
}
