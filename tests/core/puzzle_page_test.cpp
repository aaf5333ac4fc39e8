#include "core/document/ExerciseFileReader.h"
#include "core/document/FileIo.h"
#include "core/conversion/PageConversion.h"
#include "core/exercises/puzzle/PuzzlePage.h"
#include "core/exercises/puzzle/PuzzleTemplates.h"
#include "core/exercises/puzzle/TldFormat.h"
#include "core/page/Escapes.h"
#include "core/page/PageFrame.h"
#include "core/text/Cp1252.h"

#include <QTest>

namespace {

const QString kFixture = QStringLiteral(LEXIMA_FIXTURES "/puzzle/corbeau.TLD");

PuzzleExercise fixture()
{
    return tld::read(ExerciseFileReader::read(kFixture).value());
}

// The template's lines; every line, the last one included, ends with CR LF.
QStringList linesOf(const QString &text)
{
    if (!text.endsWith("\r\n"))
        return {};
    return text.chopped(2).split("\r\n");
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
        QTest::newRow("apostrophe") << "l'eau" << "l\\'eau";
        QTest::newRow("double quote") << "il dit \"oui\"" << "il dit \\\"oui\\\"";
        QTest::newRow("backslash first") << "C:\\d\\'" << "C:\\\\d\\\\\\'";
        QTest::newRow("line breaks") << "a\r\nb\nc" << "a\\r\\nb\\nc";
        QTest::newRow("script end") << "</script>" << "\\x3C/script>";
        QTest::newRow("comment and script start") << "<!-- <Script>" << "\\x3C!-- \\x3CScript>";
        QTest::newRow("entity") << "l&#39;eau" << "l&#39;eau";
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
        QCOMPARE(lines.size(), 77);
        QCOMPARE(lines[0], page::kHeadLine);
        QCOMPARE(lines.mid(1, 3), (QStringList{"<SCRIPT LANGUAGE=\"JAVASCRIPT\">", "<!--", " function ouvre(j) { "}));
        QCOMPARE(lines[4], "//   if (document.voca.solution1.value==\"\") { "
                           "document.voca.solution1.value=document.voca.fran1.value;}");
        QCOMPARE(lines[13], "//   if (document.voca.solution10.value==\"\") { "
                            "document.voca.solution10.value=document.voca.fran10.value;}");
        QCOMPARE(lines.mid(14, 10),
                 (QStringList{"  ", "", "//    document.voca.position.value=j;    ",
                              "//    document.voca.elements[j].value=\"\";", "}        ", " ",
                              "function test(v)  {", "    x = document.voca.position.value;",
                              "    document.voca.elements[x].value= v;  }", ""}));
        QCOMPARE(lines.mid(24, 35), page::chronometerScriptLines());
        QCOMPARE(lines.mid(59, 5), (QStringList{"", "", "//--></SCRIPT></head>", "", page::kBodyOpen}));
        QCOMPARE(lines[70], "     <font color=red size=+1> Exercice : Le Puzzle  </font>      <p>");
        QCOMPARE(lines.mid(73), (QStringList{"</table>", "</center>", "<hr>", "<p>"}));
    }

    void tailTemplateLines()
    {
        const QStringList lines = linesOf(puzzle_templates::tt02());
        QCOMPARE(lines.size(), 41);
        QCOMPARE(lines[0], "<input type=\"hidden\" name=\"position\" value=\"0\">");
        QCOMPARE(lines[10], "<input type=\"hidden\" name=\"fran10\" value=\"\">");
        QCOMPARE(lines.mid(11, 3), (QStringList{"", "<script language=\"javascript\">",
                                                "//  document.voca.fran1.value=document.voca.solution1.value;"}));
        QCOMPARE(lines[22], "//  document.voca.fran10.value=document.voca.solution10.value;");
        QCOMPARE(lines.mid(23, 7), (QStringList{"</script>", "", "", "</FORM>", "", "<p>", ""}));

        // The footer over eleven lines, each break after a blank.
        const QStringList footer = lines.mid(30);
        for (int n = 0; n < 10; ++n)
            QVERIFY2(footer[n].endsWith(' '), qPrintable(footer[n]));
        QCOMPARE(footer.join(QString()), page::footerPieces("28/10/2004").whole());
        QVERIFY(footer[0].startsWith("<p>&nbsp;<TABLE align=center"));
        QVERIFY(footer[9].endsWith(u"Dernière mise à jour : 28/10/2004 "_qs));
        QVERIFY(footer[10].endsWith("</TD></TR></TBODY></TABLE></body></html>"));
    }

    void pageOfTheFixtureByteForByte()
    {
        const FileResult<QByteArray> expected = fileio::readWholeFile(QStringLiteral(LEXIMA_FIXTURES "/puzzle/corbeau.HTML"));
        QVERIFY(expected.ok());
        QCOMPARE(page::toBytes(puzzle_page::build(fixture())), expected.value());
    }

    void sourceTextAndRowsAreHtmlAsTyped()
    {
        PuzzleExercise e;
        e.items[9] = {"La <b>dixième</b> & dernière", "a\"b"};
        e.sourceText = "Un <i>texte</i> &amp;\r\nsur deux lignes";
        const QString text = cp1252::decode(page::toBytes(puzzle_page::build(e)));
        QVERIFY(text.contains(
            "\r\n<td><SPAN ID=\"o03Source01b\"  ondragstart=\"fnHandleDragStart()\" style=\"background-color: #ffffD7\">"
            "<font face=\"Times New Roman\" size=\"3\">Un <i>texte</i> &amp;\r\nsur deux lignes</font></span></td>"
            u"</tr></TABLE><TABLE border>  <tr><th> Les (segments de) phrases </th><th> Réponse exacte - Traduction "
            "<i>modèle</i></th></tr>\r\n"_qs));
        QVERIFY(text.contains("==\"a\\\"b\")\r\n"));
        QVERIFY(text.contains("rep10=\"a\\\"b\";"));
        QVERIFY(text.contains("</th></tr>\r\n"
            "<TR><td><font color=\"black\">\r\n<br><input type=\"text\" name=\"b03Target01a\" id=\"b03Target01a\" "));
        QVERIFY(text.contains(
            u"<TR><td><font color=\"black\">\r\nLa <b>dixième</b> & dernière<br><input type=\"text\" "
            "name=\"b03Target010a\" id=\"b03Target010a\" STYLE=\"background:beige; height:20;  width:500; "
            "border:solid black 1px;\"> &nbsp;</SPAN>\r\n</font></td>\r\n<td><SPAN ID=\"b03Targeta010a\" "
            "STYLE=\"background:beige; height:20;  width:400; border:solid black 1px;\"></SPAN></td></tr>\r\n"
            "</table><td><input type =\"button\" value=\"Correction\" OnClick=\"valider()\"></td>\r\n</div>\r\n"_qs
            + puzzle_templates::tt02() + "\r\n"));
        QCOMPARE(text.count("<TR><td>"), 10);
    }

    void converterReadsTldFiles()
    {
        const conversion::Result converted = conversion::pageForExerciseFile(kFixture);
        QVERIFY2(converted.ok(), qPrintable(converted.error()));
        const QByteArray bytes = page::toBytes(converted.value());
        QCOMPARE(bytes, page::toBytes(puzzle_page::build(fixture())));
        QVERIFY(bytes.endsWith("</TD></TR></TBODY></TABLE></body></html>\r\n\r\n"));
        QVERIFY(bytes.contains(cp1252::encode(u"Maître Corbeau")));
    }
};

QTEST_APPLESS_MAIN(PuzzlePageTest)
#include "puzzle_page_test.moc"
