/*
 * Builds word path exercises into HTML pages and checks the exact text that comes out. One test
 * starts from an exercise file on disk, runs the converter and compares bytes with a stored page.
 * The others fill an exercise in memory, pass it through pageText and look at the decoded page,
 * either whole or cut out between two known markers. No state is shared, so the tests can run in
 * any order.
 */
#include "core/conversion/PageConversion.h"
#include "core/exercises/ExerciseKind.h"
#include "core/exercises/word_path/WordPathPage.h"
#include "core/page/PageFrame.h"
#include "core/text/Cp1252.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives an empty array, so callers must check for that before they
// compare.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(LEXIMA_FIXTURES "/word_path/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text between two markers of the page's head.
QString between(const QString &text, const QString &from, const QString &to)
{
    // The search for the end starts at the first marker itself, so that marker must not contain
    // the second. In "a<b>x</b>" with "<b>" and "</b>", start is 1, end is 5, and mid(4, 1) gives
    // "x". A missing marker gives "(absent)", which can't be confused with empty text between two
    // markers.
    const qsizetype start = text.indexOf(from);
    const qsizetype end = text.indexOf(to, start);
    if (start < 0 || end < 0)
        return QStringLiteral("(absent)");
    return text.mid(start + from.size(), end - start - from.size());
}

// The start marker stops before the line break and the end marker takes one in, so the result
// begins with CR LF and has none at its end.
QString ttTable(const QString &head)
{
    return between(head, u"function tt(y){lettres= new Array();"_s, u"\r\nvar v=0;"_s);
}

QString verifTable(const QString &head)
{
    return between(head, u"function verif(){lettres= new Array();"_s, u"\r\nvar x=0;var i=0;"_s);
}

// Going through the bytes and back makes each comparison cover the Cp1252 encoding too.
QString pageText(const WordPathExercise &e)
{
    return cp1252::decode(page::toBytes(word_path_page::build(e)));
}

// A clue text as the page shows it.
QString horizontalCluesShown(const QString &clues)
{
    WordPathExercise e;
    e.setHorizontalClues(clues);
    // The end marker reaches into the next column's heading, so line breaks or tags in the clues
    // don't cut the text short.
    return between(pageText(e), u"<u><font color=blue>Horizontalement</font></u><br>"_s,
                   u"\r\n</td><td> &nbsp;&nbsp;&nbsp;&nbsp;</td><td valign=top><u><font color=blue>Verticalement"_s);
}

} // namespace

class WordPathPageTest : public QObject
{
    Q_OBJECT
private slots:
    void converterPageOfFixture()
    {
        const QString path = QStringLiteral(LEXIMA_FIXTURES "/word_path/maison.TLC");
        // The extension is accepted in lower case as well; the fixture has it in capitals.
        QVERIFY(exerciseKindForPath(u"a/b/mots.tlc"_s));
        const conversion::Result result = conversion::pageForExerciseFile(path);
        QVERIFY2(result.ok(), qPrintable(result.error()));
        const QByteArray bytes = page::toBytes(result.value());
        const QByteArray expected = fixture(u"maison_head_body.html"_s);
        // An empty expectation would pass the next comparison, because left(0) is empty too.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(bytes.left(expected.size()), expected);
        // sliced() needs the page to be at least as long as the fixture, which the comparison
        // above has established.
        QCOMPARE(cp1252::decode(bytes.sliced(expected.size())), page::fixedFooter(u"29/05/2002"_s) + page::kCrLf);
        QVERIFY(bytes.endsWith("</TBODY></TABLE></body></html>\r\n"));
    }

    void letterTableIsWrittenTwiceAlike()
    {
        WordPathExercise e;
        e.setCell(0, u"M"_s);
        e.setCell(57, u"x"_s);
        const QString head = pageText(e);
        const QString table = ttTable(head);
        // Once both tables are known to be equal, the checks below on one hold for the other.
        QCOMPARE(verifTable(head), table);
        // Empty cells are written too, so the indexes run from 0 to 99 without a gap.
        QCOMPARE(table.count(u"\r\nlettres["_s), 100);
        QVERIFY(table.startsWith(u"\r\nlettres[0]=\"M\";\r\nlettres[1]=\"\";"_s));
        QVERIFY(table.contains(u"\r\nlettres[56]=\"\";\r\nlettres[57]=\"x\";\r\nlettres[58]=\"\";"_s));
        QVERIFY(table.endsWith(u"\r\nlettres[99]=\"\";"_s));

        QString empty;
        for (int k = 0; k < 100; ++k)
            empty += QStringLiteral("\r\nlettres[%1]=\"\";").arg(k);
        QCOMPARE(ttTable(pageText({})), empty);
    }

    void cellTextIsEscapedForTheScript_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("entry");
        QTest::newRow("double quote") << u"\""_s << u"lettres[3]=\"\\\"\";"_s;
        QTest::newRow("backslash") << u"\\"_s << u"lettres[3]=\"\\\\\";"_s;
        QTest::newRow("line feed from a file") << u"\n"_s << u"lettres[3]=\"\\n\";"_s;
        QTest::newRow("apostrophe") << u"'"_s << u"lettres[3]=\"'\";"_s;
        QTest::newRow("accented letter") << u"é"_qs << u"lettres[3]=\"é\";"_qs;
        // Written as \x3C, a "<" in a cell can't form a tag that ends the script element.
        QTest::newRow("angle bracket") << u"<"_s << u"lettres[3]=\"\\x3C\";"_s;
    }
    void cellTextIsEscapedForTheScript()
    {
        QFETCH(QString, cell);
        QFETCH(QString, entry);
        WordPathExercise e;
        e.setCell(3, cell);
        const QString head = pageText(e);
        // The entry must fill a whole line, once in each of the two tables.
        QCOMPARE(head.count(u"\r\n"_s + entry + u"\r\n"_s), 2);
    }

    // A break goes before each line feed and a carriage return stays where it was, so CR LF
    // becomes CR, "<br>", LF. A carriage return alone gives no break.
    void clueConversion_data()
    {
        QTest::addColumn<QString>("clues");
        QTest::addColumn<QString>("html");
        QTest::newRow("empty") << u""_s << u""_s;
        QTest::newRow("one line") << u"A1 : On y habite."_s << u"A1 : On y habite."_s;
        QTest::newRow("two lines") << u"x\r\ny"_s << u"x\r<br>\ny"_s;
        QTest::newRow("final line break") << u"x\r\n"_s << u"x\r<br>\n"_s;
        QTest::newRow("lone line feed") << u"x\ny"_s << u"x<br>\ny"_s;
        QTest::newRow("lone carriage return") << u"x\ry"_s << u"x\ry"_s;
        QTest::newRow("markup as typed") << u"<i>nez</i> & \"yeux\""_s << u"<i>nez</i> & \"yeux\""_s;
    }
    void clueConversion()
    {
        QFETCH(QString, clues);
        QFETCH(QString, html);
        QCOMPARE(horizontalCluesShown(clues), html);
    }

    void cluesStandInTheirColumns()
    {
        WordPathExercise e;
        e.setHorizontalClues(u"x\r\ny"_s);
        const QString body = pageText(e);
        QVERIFY(body.contains(u"<u><font color=blue>Horizontalement</font></u><br>x\r<br>\ny\r\n</td><td> "_s));
        // No vertical clues were set, so the line break follows that heading directly.
        QVERIFY(body.contains(u"<u><font color=blue>Verticalement</font></u><br>\r\n"
                              "<br></td></tr></table></form>\r\n<form name=\"resultat\" autocomplete=\"off\">"_s));
    }
};

QTEST_APPLESS_MAIN(WordPathPageTest)
#include "word_path_page_test.moc"
