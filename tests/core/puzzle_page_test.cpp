/*
 * Checks the puzzle page from its smallest parts up to the whole: escaping for script strings, the
 * two fixed templates around the rows, then complete pages. puzzle_page::build turns a
 * PuzzleExercise into a page and page::toBytes encodes it; the tests compare those bytes or decode
 * them to search the text. The template tests split on CR LF and address lines by index, so adding
 * or removing a template line shifts the indices after it. Rows filled by hand sit at index 9, the
 * last one, where the numbering reaches two digits.
 */
#include "core/conversion/PageConversion.h"
#include "core/document/ExerciseFileReader.h"
#include "core/exercises/puzzle/PuzzleLayout.h"
#include "core/exercises/puzzle/PuzzlePage.h"
#include "core/exercises/puzzle/PuzzleTemplates.h"
#include "core/fileio/FileIo.h"
#include "core/page/Escapes.h"
#include "core/page/PageFrame.h"
#include "core/text/Cp1252.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kFixture = QStringLiteral(LEXIMA_FIXTURES "/puzzle/corbeau.TLD");

PuzzleExercise fixture()
{
    return puzzle_layout::read(ExerciseFileReader::read(kFixture).value());
}

// The template's lines; every line, the last one included, ends with CR LF.
QStringList linesOf(const QString &text)
{
    // A text without the closing CR LF gives an empty list, so the line count that each template
    // test checks first fails.
    if (!text.endsWith(u"\r\n"_s))
        return {};
    // The final CR LF is cut before the split; left in, it would add an empty entry, and two lines
    // would come back as three.
    return text.chopped(2).split(u"\r\n"_s);
}

} // namespace

class PuzzlePageTest : public QObject
{
    Q_OBJECT
private slots:
    void answerEscapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << u"Maître Renard"_qs << u"Maître Renard"_qs;
        QTest::newRow("apostrophe") << u"l'eau"_s << u"l\\'eau"_s;
        QTest::newRow("double quote") << u"il dit \"oui\""_s << u"il dit \\\"oui\\\""_s;
        // Backslashes have to be doubled before quotes are escaped, otherwise the backslash added
        // for the apostrophe would be doubled too. The input ends in \' and comes out as \\\'.
        QTest::newRow("backslash first") << u"C:\\d\\'"_s << u"C:\\\\d\\\\\\'"_s;
        QTest::newRow("line breaks") << u"a\r\nb\nc"_s << u"a\\r\\nb\\nc"_s;
        // Only the < changes. Inside a script string \x3C still reads as <, but the HTML parser no
        // longer sees a tag that would end the script element early.
        QTest::newRow("script end") << u"</script>"_s << u"\\x3C/script>"_s;
        QTest::newRow("comment and script start") << u"<!-- <Script>"_s << u"\\x3C!-- \\x3CScript>"_s;
        // An entity passes through as typed; the & is not escaped a second time.
        QTest::newRow("entity") << u"l&#39;eau"_s << u"l&#39;eau"_s;
    }

    void answerEscapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(page::escapeForScript(text), escaped);
    }

    void headTemplateLines()
    {
        const QStringList lines = linesOf(puzzle_templates::tt01());
        // QCOMPARE leaves the test when it fails, so a wrong count stops here and the indices
        // below stay in range.
        QCOMPARE(lines.size(), 77);
        QCOMPARE(lines[0], page::kHeadLine);
        QCOMPARE(lines.mid(1, 3),
                 (QStringList{u"<SCRIPT LANGUAGE=\"JAVASCRIPT\">"_s, u"<!--"_s, u" function ouvre(j) { "_s}));
        QCOMPARE(lines[4], u"//   if (document.voca.solution1.value==\"\") { "
                           "document.voca.solution1.value=document.voca.fran1.value;}"_s);
        QCOMPARE(lines[13], u"//   if (document.voca.solution10.value==\"\") { "
                            "document.voca.solution10.value=document.voca.fran10.value;}"_s);
        QCOMPARE(lines.mid(14, 10),
                 (QStringList{u"  "_s, u""_s, u"//    document.voca.position.value=j;    "_s,
                              u"//    document.voca.elements[j].value=\"\";"_s, u"}        "_s, u" "_s,
                              u"function test(v)  {"_s, u"    x = document.voca.position.value;"_s,
                              u"    document.voca.elements[x].value= v;  }"_s, u""_s}));
        // The 35 shared chronometer lines fill 24 to 58, which is why the next slice starts at 59.
        QCOMPARE(lines.mid(24, 35), page::chronometerScriptLines());
        QCOMPARE(lines.mid(59, 5), (QStringList{u""_s, u""_s, u"//--></SCRIPT></head>"_s, u""_s, page::kBodyOpen}));
        QCOMPARE(lines[70], u"     <font color=red size=+1> Exercice : Le Puzzle  </font>      <p>"_s);
        QCOMPARE(lines.mid(73), (QStringList{u"</table>"_s, u"</center>"_s, u"<hr>"_s, u"<p>"_s}));
    }

    void tailTemplateLines()
    {
        const QStringList lines = linesOf(puzzle_templates::tt02());
        QCOMPARE(lines.size(), 41);
        QCOMPARE(lines[0], u"<input type=\"hidden\" name=\"position\" value=\"0\">"_s);
        QCOMPARE(lines[10], u"<input type=\"hidden\" name=\"fran10\" value=\"\">"_s);
        QCOMPARE(lines.mid(11, 3), (QStringList{u""_s, u"<script language=\"javascript\">"_s,
                                                u"//  document.voca.fran1.value=document.voca.solution1.value;"_s}));
        QCOMPARE(lines[22], u"//  document.voca.fran10.value=document.voca.solution10.value;"_s);
        QCOMPARE(lines.mid(23, 7), (QStringList{u"</script>"_s, u""_s, u""_s, u"</FORM>"_s, u""_s, u"<p>"_s, u""_s}));

        // The footer over eleven lines, each break after a blank.
        const QStringList footer = lines.mid(30);
        // The first ten pieces must keep their blank before the break, since the join below adds
        // no separator: a lost blank would glue two words or attributes together.
        for (int n = 0; n < 10; ++n)
            QVERIFY2(footer[n].endsWith(u' '), qPrintable(footer[n]));
        QCOMPARE(footer.join(QString()), page::footerPieces(u"28/10/2004"_s).whole());
        QVERIFY(footer[0].startsWith(u"<p>&nbsp;<TABLE align=center"_s));
        QVERIFY(footer[9].endsWith(u"Dernière mise à jour : 28/10/2004 "_qs));
        QVERIFY(footer[10].endsWith(u"</TD></TR></TBODY></TABLE></body></html>"_s));
    }

    void pageOfTheFixtureByteForByte()
    {
        const FileResult<QByteArray> expected =
            fileio::readWholeFile(QStringLiteral(LEXIMA_FIXTURES "/puzzle/corbeau.HTML"));
        QVERIFY(expected.ok());
        // Compared as bytes, so the encoding and the line endings count as well as the text.
        QCOMPARE(page::toBytes(puzzle_page::build(fixture())), expected.value());
    }

    void lineBreakInsideAnItemIsASpaceTheSourceTextKeepsItsLines()
    {
        PuzzleExercise e;
        // Index 9 is item 10, hence rep10 below. Its two texts each hold a break, one for the
        // table row and one for the script string.
        e.items[9] = {u"deux\nlignes"_s, u"a\nb"_s};
        e.sourceText = u"un\r\ntexte"_s;
        const QString text = cp1252::decode(page::toBytes(puzzle_page::build(e)));
        QVERIFY(text.contains(u"rep10=\"a b\";"_s));
        QVERIFY(text.contains(u"deux lignes<br>"_s));
        QVERIFY(text.contains(u">un\r\ntexte</font>"_s));
    }

    void sourceTextAndRowsAreHtmlAsTyped()
    {
        PuzzleExercise e;
        e.items[9] = {u"La <b>dixième</b> & dernière"_s, u"a\"b"_s};
        e.sourceText = u"Un <i>texte</i> &amp;\r\nsur deux lignes"_s;
        const QString text = cp1252::decode(page::toBytes(puzzle_page::build(e)));
        QVERIFY(text.contains(
            u"\r\n<td><SPAN ID=\"o03Source01b\"  ondragstart=\"fnHandleDragStart()\" style=\"background-color: "
            u"#ffffD7\">"
            "<font face=\"Times New Roman\" size=\"3\">Un <i>texte</i> &amp;\r\nsur deux lignes</font></span></td>"
            "</tr></TABLE><TABLE border>  <tr><th> Les (segments de) phrases </th><th> Réponse exacte - Traduction "
            "<i>modèle</i></th></tr>\r\n"_qs));
        // The same answer appears twice in the script, in the comparison and in rep10, and needs
        // its quote escaped in both.
        QVERIFY(text.contains(u"==\"a\\\"b\")\r\n"_s));
        QVERIFY(text.contains(u"rep10=\"a\\\"b\";"_s));
        // The first row's item is empty, so nothing stands between the line break and the <br>,
        // yet the row is written with its input field.
        QVERIFY(text.contains(
            u"</th></tr>\r\n"
            "<TR><td><font color=\"black\">\r\n<br><input type=\"text\" name=\"b03Target01a\" id=\"b03Target01a\" "_s));
        // The last row, the closing of the table and the tail template follow each other without a
        // gap. The ids are a 0 followed by the item number, which gives 01 for the first row and
        // 010 for the tenth.
        QVERIFY(text.contains(
            u"<TR><td><font color=\"black\">\r\nLa <b>dixième</b> & dernière<br><input type=\"text\" "
            "name=\"b03Target010a\" id=\"b03Target010a\" STYLE=\"background:beige; height:20;  width:500; "
            "border:solid black 1px;\"> &nbsp;</SPAN>\r\n</font></td>\r\n<td><SPAN ID=\"b03Targeta010a\" "
            "STYLE=\"background:beige; height:20;  width:400; border:solid black 1px;\"></SPAN></td></tr>\r\n"
            "</table><td><input type =\"button\" value=\"Correction\" OnClick=\"valider()\"></td>\r\n</div>\r\n"_qs
            + puzzle_templates::tt02() + u"\r\n"_s));
        // Nine of the ten items are empty here; the page has ten rows whatever is filled in.
        QCOMPARE(text.count(u"<TR><td>"_s), 10);
    }

    void converterReadsTldFiles()
    {
        const conversion::Result converted = conversion::pageForExerciseFile(kFixture);
        QVERIFY2(converted.ok(), qPrintable(converted.error()));
        const QByteArray bytes = page::toBytes(converted.value());
        QCOMPARE(bytes, page::toBytes(puzzle_page::build(fixture())));
        // Two line breaks close the page: the one ending the template's last line and the one
        // written after the template.
        QVERIFY(bytes.endsWith("</TD></TR></TBODY></TABLE></body></html>\r\n\r\n"));
        QVERIFY(bytes.contains(cp1252::encode(u"Maître Corbeau")));
    }
};

QTEST_APPLESS_MAIN(PuzzlePageTest)
#include "puzzle_page_test.moc"
