// Any bytes, read as an exercise file of one kind, give a whole page, a
// whole page for every screen in valid UTF-8, and a worksheet where each
// item closes every formatting tag it opens and holds no markup of the
// teacher's beyond them. They are read as the converter reads a file: in
// pieces (here of a size the bytes choose), up to the kind's line limit,
// its long text joined; the converter's own road, from the file's bytes
// never decoded, gives the same page.
#include "core/document/ExerciseFileReader.h"
#include "core/page/PageText.h"
#include "fuzz/FuzzedKind.h"

#include <QStringDecoder>

#include <cstdint>

namespace {

bool printable(const QString &item)
{
    for (const char *tag : {"b", "i", "u", "sup", "sub"}) {
        const QString name = QString::fromLatin1(tag);
        if (item.count(QLatin1Char('<') + name + QLatin1Char('>'))
            != item.count(QLatin1String("</") + name + QLatin1Char('>')))
            return false;
    }
    return !item.contains(QLatin1String("<script"), Qt::CaseInsensitive)
           && !item.contains(QLatin1String("<a "), Qt::CaseInsensitive);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ExerciseKind &kind = fuzzedKind();
    const qsizetype piece = size == 0 ? 1 : 1 + data[0] % 64;
    const QStringList lines = ExerciseFileReader::linesOf(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), kind.lineLimit, kind.textFrom, piece);
    const QByteArray page = page::toBytes(kind.pageFromLines(lines));
    if (!page.endsWith("\r\n") || !page.contains("</html>"))
        std::abort();
    if (kind.pageFromCp1252Lines) {
        const QByteArrayList bytes =
            ExerciseFileReader::cp1252LinesOf(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)),
                                              kind.lineLimit, kind.cp1252TextFrom, piece);
        if (page::toBytes(kind.pageFromCp1252Lines(bytes)) != page)
            std::abort();
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString forEveryScreen = utf8(page::toBytes(kind.adaptivePageFromLines(lines, {})));
    if (!forEveryScreen.endsWith(u"</html>\n") || utf8.hasError())
        std::abort();
    const Worksheet sheet = kind.worksheetFromLines(lines);
    for (const WorksheetBlock &item : sheet.items + sheet.keyItems) {
        if (!printable(item.html) || !printable(item.orElse))
            std::abort();
    }
    return 0;
}
