// The converter writes a kind's long texts from the file's bytes, never
// decoded; the editors write them from their text. Both roads give the same
// page, byte for byte, whatever the bytes and however they arrive.
#include "core/document/ExerciseFileReader.h"
#include "core/exercises/ExerciseKind.h"
#include "core/page/PageText.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Lines of pieces of text in no order, as a large word bank holds them:
// equal words, the same letters with other accents or case, long words
// alike in their first letters, the code page's own letters and controls.
QByteArray linesInNoOrder()
{
    const QByteArrayList pieces = {"an",   "An",   "\xE2n", "\x9Cu", "oe",   "\xDF", "ss",   "l\xB7l", "ll",
                                   "\xE9", "e",    "E",     "\xAD",  "\xA0", " ",    "\x85", "...",    "-",
                                   "1",    "\xB9", "tion",  "nelle", "\x80", "\x8A", "\x81", "&",      "'"};
    QRandomGenerator random(1848);
    QByteArrayList lines;
    for (int n = 0; n < 5000; ++n) {
        QByteArray line;
        for (int piece = 0, count = int(random.bounded(7)); piece < count; ++piece)
            line += pieces[random.bounded(int(pieces.size()))];
        lines += line;
    }
    return lines.join("\r\n");
}

// The lines before the long text, then the text itself.
QByteArray fileOf(const ExerciseKind &kind, const QByteArray &text)
{
    QByteArray bytes;
    for (int n = 0; n < kind.cp1252TextFrom; ++n)
        bytes += "ligne \x80\x9C " + QByteArray::number(n) + "\r\n";
    return bytes + text;
}

} // namespace

class ConversionLongTextTest : public QObject
{
    Q_OBJECT
private slots:
    void bothRoadsGiveOnePage_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray separator = "azertyuiopqsdfghjklmverticalwxcvbn";
        QTest::newRow("none") << QByteArray();
        QTest::newRow("one empty line") << QByteArray("\r\n");
        QTest::newRow("lone CR, lone LF, CR LF") << QByteArray("a\rb\nc\r\nd\n\re\r\n");
        QTest::newRow("Windows-1252 letters and controls") << QByteArray("\x80 \x92\x9C\xE9\0\x81 \xFF<&\"'\\", 14);
        QTest::newRow("markup kept") << QByteArray("<b>gras</b>\r\n<script>x</script>");
        QTest::newRow("separator line") << "h1\r\nh2\r\n" + separator + "\r\nv1\r\nv2\r\n";
        QTest::newRow("separator first") << separator + "\r\nv\r\n";
        QTest::newRow("separator last, no end") << "h\r\n" + separator;
        QTest::newRow("separator after a lone CR") << "h\r" + separator + "\rv";
        QTest::newRow("separator inside a line") << "h " + separator + "\r\n" + separator + " v\r\n";
        QTest::newRow("two separators") << "h\r\n" + separator + "\r\n" + separator + "\r\nv";
        QTest::newRow("many lines in no order") << linesInNoOrder();
        QTest::newRow("long text") << QByteArray(3 * 1024 * 1024, 'x') + "\r\n" + separator + "\n\x9C\r\n"
                                          + QByteArray(300 * 1024, '\x92');
    }
    void bothRoadsGiveOnePage()
    {
        QFETCH(QByteArray, text);
        for (const ExerciseKind &kind : exerciseKinds()) {
            if (!kind.pageFromCp1252Lines)
                continue;
            const QByteArray file = fileOf(kind, text);
            const QByteArray decoded =
                page::toBytes(kind.pageFromLines(ExerciseFileReader::linesOf(file, kind.lineLimit, kind.textFrom)));
            for (const qsizetype piece : {ExerciseFileReader::kOnePiece, qsizetype(1), qsizetype(7)}) {
                const QByteArray asBytes = page::toBytes(kind.pageFromCp1252Lines(
                    ExerciseFileReader::cp1252LinesOf(file, kind.lineLimit, kind.cp1252TextFrom, piece)));
                QVERIFY2(asBytes == decoded, qPrintable(kind.extension));
            }
        }
    }
};

QTEST_APPLESS_MAIN(ConversionLongTextTest)
#include "conversion_long_text_test.moc"
