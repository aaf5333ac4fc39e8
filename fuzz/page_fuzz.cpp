// Any bytes, read as an exercise file of one kind, give a whole page, a
// whole page for every screen in valid UTF-8, and a worksheet where each
// item closes every formatting tag it opens and holds no markup of the
// teacher's beyond them.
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
        if (item.count(QLatin1Char('<') + name + QLatin1Char('>')) != item.count(QLatin1String("</") + name + QLatin1Char('>')))
            return false;
    }
    return !item.contains(QLatin1String("<script"), Qt::CaseInsensitive)
           && !item.contains(QLatin1String("<a "), Qt::CaseInsensitive);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines =
        ExerciseFileReader::linesOf(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QByteArray page = page::toBytes(fuzzedKind().pageFromLines(lines));
    if (!page.endsWith("\r\n") || !page.contains("</html>"))
        std::abort();
    if (const auto adaptive = fuzzedKind().adaptivePageFromLines) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString forEveryScreen = utf8(page::toBytes(adaptive(lines)));
        if (!forEveryScreen.endsWith(u"</html>\n") || utf8.hasError())
            std::abort();
    }
    const Worksheet sheet = fuzzedKind().worksheetFromLines(lines);
    for (const QString &item : sheet.items + sheet.keyItems) {
        if (!printable(item))
            std::abort();
    }
    return 0;
}
