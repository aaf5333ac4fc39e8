/*
 * Checks the adaptive page of the word path exercise, both as the conversion of a fixture file and
 * as built straight from exercises filled in memory. The letter buttons are tested on their own
 * first, as a list: the alphabet, then whatever other characters the squares need. The page tests
 * then look for exact pieces of the bytes or text, because the same teacher's text is escaped one
 * way in the script and another way in the markup. Nothing here runs the page's script.
 */
#include "core/conversion/PageConversion.h"
#include "core/exercises/word_path/WordPathAdaptivePage.h"
#include "core/page/PageText.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Goes through the same page::toBytes as the converter's page, then decodes the UTF-8 so that
// tests can search for characters.
QString pageText(const WordPathExercise &e)
{
    return QString::fromUtf8(page::toBytes(word_path_adaptive_page::build(e)));
}

QStringList alphabet()
{
    QStringList letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters += QString(QLatin1Char(c));
    return letters;
}

} // namespace

class WordPathAdaptivePageTest : public QObject
{
    Q_OBJECT
private slots:
    void letterButtons_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QStringList>("others");
        QTest::newRow("empty grid") << QString() << QStringList();
        QTest::newRow("letters of the alphabet, either case") << u"MAison"_s << QStringList();
        // Both cases fold into one capital, and Ç (U+00C7) sorts before É (U+00C9) whatever the
        // order in the grid.
        QTest::newRow("an accented letter once, as its capital") << u"éÉÇç"_s << QStringList{u"Ç"_s, u"É"_s};
        // The capital of ß is "SS", two letters, which would not fit a square, so the character
        // stays as it is.
        QTest::newRow("no one-letter capital") << u"ß"_s << QStringList{u"ß"_s};
        // The code points are 22, 27, 37 and 3C in hexadecimal.
        QTest::newRow("punctuation and digits, in code point order")
            << u"<7'\""_s << QStringList{u"\""_s, u"'"_s, u"7"_s, u"<"_s};
        QTest::newRow("blanks and control characters have none") << u" \t\u00a0\u0001"_s << QStringList();
    }

    void letterButtons()
    {
        QFETCH(QString, cells);
        QFETCH(QStringList, others);
        WordPathExercise e;
        // Puts one character in each row, always in the fourth column: squares 3, 13, 23 and so
        // on. A data row can therefore hold ten characters at most, since the grid has a hundred
        // squares.
        for (int k = 0; k < cells.size(); ++k)
            e.setCell(10 * k + 3, cells.mid(k, 1));
        // The 26 letters come first even for an empty grid; the other characters follow and never
        // mix with them.
        QCOMPARE(word_path_adaptive_page::letterButtons(e), alphabet() + others);
    }

    // The converter's page: UTF-8 with the teacher's letters as their
    // characters, the banner's title, a hundred squares named by row and
    // column, the clues' markup and line breaks as on the classic page, as
    // script strings.
    void converterPageOfFixture()
    {
        const conversion::Result result = conversion::pageForExerciseFile(
            QStringLiteral(LEXIMA_FIXTURES "/word_path/maison.TLC"), conversion::Page::Adaptive);
        // Must come before value(), as a failed conversion has no page to give.
        QVERIFY2(result.ok(), qPrintable(result.error()));
        const QByteArray bytes = page::toBytes(result.value());
        // Starting at the very first byte, this also shows that no byte order mark is written.
        QVERIFY(bytes.startsWith("<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"));
        QVERIFY(bytes.contains("<h1>Exercices : Mots sur sentier</h1>"));
        QVERIFY(bytes.contains("<button type=\"button\">'</button><button type=\"button\">\xc3\x89</button>\n</div>"));
        QVERIFY(bytes.contains("<h2 id=\"horizontalement\">Horizontalement</h2><div data-balisage=\"0\"></div>"));
        // The page holds \x3C where the teacher typed "<". An HTML parser ends a script at a
        // closing script tag even inside a string, so no raw "<" may stand there.
        QVERIFY(bytes.contains("var teacherMarkup = ['A1 : On y habite.\\r\\x3Cbr>\\n"));
        QVERIFY(bytes.contains("6 : Il sert \xc3\xa0 \\x3Ci>sentir\\x3C/i>."));
        // The apostrophe in a square has to be escaped, or it would end its own script string.
        QVERIFY(bytes.contains("'L','\\'','\xc3\x89','T','\xc3\x89'"));

        const QString text = QString::fromUtf8(bytes);
        const QRegularExpression square(
            u"<td><input type=\"text\" maxlength=\"1\" tabindex=\"-1\" aria-label=\"([A-J]\\d+)\""_s);
        QStringList names;
        for (const QRegularExpressionMatch &m : square.globalMatch(text))
            names += m.captured(1);
        // Checked before the names are read by index, which would be out of range on a shorter
        // list.
        QCOMPARE(names.size(), 100);
        QCOMPARE(names.first(), u"A1"_s);
        // Squares run row by row: 57 is row 5, counted from A as 0, so F, and column 7 counted
        // from 0, so 8.
        QCOMPARE(names[57], u"F8"_s);
        QCOMPARE(names.last(), u"J10"_s);
        QVERIFY(bytes.endsWith("</script>\n</body>\n</html>\n"));
    }

    // A square's text reaches the script as a string and its button as
    // text, whatever it holds.
    void squaresEscapedWhereTheyStand()
    {
        WordPathExercise e;
        e.setCell(0, u"<"_s);
        e.setCell(1, u"\\"_s);
        e.setCell(2, u"&"_s);
        const QString text = pageText(e);
        // The fourth string is empty: squares that hold nothing still take their place, so a
        // string's position remains its square's number.
        QVERIFY(text.contains(u"var expectedLetters = ['\\x3C','\\\\','&',''"_s));
        // Buttons follow code point order (26, 3C, 5C), not the order of the squares, and the
        // backslash needs no escaping in markup.
        QVERIFY(text.contains(u"<button type=\"button\">&amp;</button><button type=\"button\">&lt;</button>"
                              "<button type=\"button\">\\</button>"_s));
        QVERIFY(!text.contains(u"<button type=\"button\"><</button>"_s));
    }
};

QTEST_APPLESS_MAIN(WordPathAdaptivePageTest)
#include "word_path_adaptive_page_test.moc"
