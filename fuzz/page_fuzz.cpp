// Any bytes, read as an exercise file of one kind, give a whole page, and
// a whole page for every screen.
#include "core/document/ExerciseFileReader.h"
#include "core/page/PageText.h"
#include "fuzz/FuzzedKind.h"

#include <QStringDecoder>

#include <cstdint>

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
    return 0;
}
