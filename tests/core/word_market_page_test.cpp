#include "core/document/ExerciseFileReader.h"
#include "core/document/FileIo.h"
#include "core/exercises/ExerciseKind.h"
#include "core/exercises/word_market/TlaFormat.h"
#include "core/exercises/word_market/WordMarketPage.h"
#include "core/exercises/word_market/WordMarketTemplates.h"
#include "core/page/PageFrame.h"
#include "core/page/PageText.h"
#include "core/text/Cp1252.h"

#include <QTest>

namespace {

const QString kFixture = QStringLiteral(LEXIMA_FIXTURES "/word_market/espanol");
const QString kCrLf = QStringLiteral("\r\n");

QStringList fileLines(const WordMarketExercise &e)
{
    return cp1252::decode(page::toBytes(word_market_page::build(e))).split(kCrLf);
}

QString button(int k, const QString &word)
{
    return QStringLiteral("<td><center><input type=\"button\" name=\"but%1\" value=\"%2\" onclick=\"test('%2')\">"
                          "</center> </td>")
        .arg(k)
        .arg(word);
}

const QString kMarketEnd = QStringLiteral(
    "</tr></TABLE></form><form name=\"h\" autocomplete=\"off\"><input type=\"text\" name=\"display\" size=\"20\" value=\"\">"
    "<input type=\"button\" name=\"chrono\" value=\"Initialisation du chronomètre\" onclick=\"da()\"></form>"
    "<FORM name=\"voca\" autocomplete=\"off\"><TABLE border>  <tr><th> Les phrases </th><th> Validation </th>"
    "<th> La réponse exacte </th><th> Gains </th><th>Dépenses</th></tr>");

} // namespace

class WordMarketPageTest : public QObject
{
    Q_OBJECT
private slots:
    void headAndBodyOfTheFixtureByteForByte()
    {
        const FileResult<QByteArray> exercise = fileio::readWholeFile(kFixture + ".TLA");
        const FileResult<QByteArray> expected = fileio::readWholeFile(kFixture + "_head_body.html");
        QVERIFY(exercise.ok() && expected.ok());
        const QByteArray bytes =
            page::toBytes(word_market_page::build(tla::read(ExerciseFileReader::linesOf(exercise.value()))));
        QCOMPARE(bytes.left(expected.value().size()), expected.value());
        QCOMPARE(cp1252::decode(bytes.sliced(expected.value().size())), word_market_templates::tt02() + kCrLf);
    }

    void fileIsHeadTemplateMarketBodyTail()
    {
        const QStringList lines = fileLines({});
        QCOMPARE(lines.size(), 64 + 1 + 250 + 1 + 42 + 1 + 1); // split leaves "" after the last CR LF
        QCOMPARE(lines[0], page::kHeadLine);
        QCOMPARE(lines.mid(1, 3), (QStringList{"<SCRIPT LANGUAGE=\"JAVASCRIPT\">", "<!--", "function ouvre(j) {"}));
        QCOMPARE(lines.mid(9, 35), page::chronometerScriptLines());
        QCOMPARE(lines[44], "function Ouverture() {");
        QCOMPARE(lines.mid(46, 3), (QStringList{page::kScriptEnd, "", page::kBodyOpen}));
        QCOMPARE(lines.mid(49, 11), page::templateBannerLines(u"Mercavia, le marché des mots"_qs));
        QCOMPARE(lines.mid(60, 4), (QStringList{"<hr>", "<p>", "", "<form name=\"rep\" autocomplete=\"off\"><TABLE border bgcolor=\"blue\"><tr>"}));
        QCOMPARE(lines[64], kMarketEnd); // an empty market: one empty row
        QCOMPARE(lines[65], "<TR><td><font color=\"black\">");
        QCOMPARE(lines[314], "<td><input type=\"text\" size=10 name=\"depenses10\" value=\"0\"></td></tr>");
        QCOMPARE(lines[315], QString());
        QCOMPARE(lines[316], "</TABLE>");
        QCOMPARE(lines[357].left(34), u"Dernière mise à jour : 08/05/2002 "_qs);
        QCOMPARE(lines[358], QString());
    }

    void tailTemplate()
    {
        const QStringList tail = word_market_templates::tt02().split(kCrLf);
        QCOMPARE(tail.size(), 43);
        QCOMPARE(tail.mid(0, 4), (QStringList{"</TABLE>", "", "<input type=\"hidden\" name=\"position\" value=\"0\">",
                                              "<input type=\"hidden\" name=\"fran1\" value=\"\">"}));
        QCOMPARE(tail[12], "<input type=\"hidden\" name=\"fran10\" value=\"\">");
        QCOMPARE(tail.mid(13, 3), (QStringList{"", "<script language=\"javascript\">",
                                               "  document.voca.fran1.value=document.voca.solution1.value"}));
        QCOMPARE(tail[24], "  document.voca.fran10.value=document.voca.solution10.value");
        QCOMPARE(tail.mid(25, 4), (QStringList{"</script>", "", "<p>", "<table>"}));
        QVERIFY(tail[29].contains("Total des gains :") && tail[30].contains("name=\"tgains\" value=\"0\""));
        QVERIFY(tail[31].contains(u"Total des dépenses :"_qs) && tail[32].contains("name=\"tdepenses\" value=\"0\""));
        QVERIFY(tail[30].endsWith("</tD></tR>") && tail[32].endsWith("</tD></tR>"));
        QCOMPARE(tail.mid(33, 7), (QStringList{"</table>", "", "", "</FORM>", "", "<p>", ""}));
        const page::FooterPieces footer = page::footerPieces("08/05/2002");
        QCOMPARE(tail[40] + tail[41], footer.whole());
        QCOMPARE(tail[41], footer.date + footer.end);
        QCOMPARE(tail[42], QString());
    }

    void marketRows_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("market");
        QString five;
        for (int k = 0; k < 5; ++k)
            five += button(k, QStringLiteral("w%1").arg(k));
        QTest::newRow("no word") << 0 << kMarketEnd;
        QTest::newRow("five words leave an empty row") << 5 << five + "</tr><tr>" + kMarketEnd;
        QTest::newRow("seven words") << 7 << five + "</tr><tr>" + button(5, "w5") + button(6, "w6") + kMarketEnd;
    }
    void marketRows()
    {
        QFETCH(int, words);
        QFETCH(QString, market);
        WordMarketExercise e;
        for (int k = 0; k < words; ++k)
            e.bank += QStringLiteral("w%1").arg(k);
        QCOMPARE(fileLines(e)[64], market);
    }

    void marketMixesAnswersWithBankInWordOrder()
    {
        WordMarketExercise e;
        e.bank = {"Agua", "casa", "pan"};
        e.sentences[1].exactAnswer = "pan";
        e.sentences[4].exactAnswer = u"árbol"_qs;
        const QStringList words = {"Agua", u"árbol"_qs, "casa", "pan", "pan"};
        QString buttons;
        for (int k = 0; k < words.size(); ++k)
            buttons += button(k, words[k]);
        QCOMPARE(fileLines(e)[64], buttons + "</tr><tr>" + kMarketEnd);
    }

    void sentenceTenWithQuotesAndApostrophes()
    {
        WordMarketExercise e;
        e.sentences[9] = {"It's <b>", "le \"bon\" mot", "d'accord.", "l'a \"dit\"\\"};
        const QStringList expected = {
            "<TR><td><font color=\"black\">",
            "It's <b>",
            "<input type='text' name='solution10' size='20' onclick='ouvre(45)' onfocus='ouvre(45)' "
            "value=\"le &quot;bon&quot; mot\">",
            "d'accord.",
            "<script language=\"Javascript\">",
            "function valider10(reponse){",
            "var gains=0; var somme=0;",
            "somme=document.voca.depenses10.value;",
            "somme++;",
            "if (document.voca.solution10.value == reponse){",
            "document.voca.nom10.value=reponse;",
            "gains=document.voca.gains10.value; gains++;",
            "document.voca.gains10.value=gains;",
            "document.voca.depenses10.value=somme;",
            "somme=document.voca.tgains.value; somme++; document.voca.tgains.value=somme;}",
            "else { document.voca.solution10.value = document.voca.fran10.value;",
            "document.voca.nom10.value=\"--- Erreur ---\";",
            "document.voca.depenses10.value=somme;}",
            "somme=document.voca.tdepenses.value; somme++;",
            "document.voca.tdepenses.value=somme;} </script>",
            "</font></td>",
            "<td><input type =\"button\" value=\"Valider\" OnClick=\"valider10('l\\'a \\&quot;dit\\&quot;\\\\')\"></td>",
            "<td><input type=\"text\" SIZE=20 name=\"nom10\" value=\"\"></td>",
            "<td><input type=\"text\" size=10 name=\"gains10\" value=\"0\"></td>",
            "<td><input type=\"text\" size=10 name=\"depenses10\" value=\"0\"></td></tr>",
        };
        QCOMPARE(fileLines(e).mid(65 + 9 * 25, 25), expected);
    }

    void wordButtonEscapes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("attributes");
        QTest::newRow("apostrophe") << "l'eau" << "value=\"l'eau\" onclick=\"test('l\\'eau')\"";
        QTest::newRow("double quote") << "\"oui\"" << "value=\"&quot;oui&quot;\" onclick=\"test('\\&quot;oui\\&quot;')\"";
        QTest::newRow("backslash first") << "a\\'" << "value=\"a\\'\" onclick=\"test('a\\\\\\'')\"";
        QTest::newRow("markup") << "</b><!--" << "value=\"</b><!--\" onclick=\"test('\\x3C/b>\\x3C!--')\"";
        QTest::newRow("entity as typed") << "l&#39;eau" << "value=\"l&amp;#39;eau\" onclick=\"test('l&amp;#39;eau')\"";
    }
    void wordButtonEscapes()
    {
        QFETCH(QString, word);
        QFETCH(QString, attributes);
        WordMarketExercise e;
        e.bank = {word};
        QVERIFY2(fileLines(e)[64].startsWith("<td><center><input type=\"button\" name=\"but0\" " + attributes + ">"),
                 qPrintable(fileLines(e)[64].left(120)));
    }

    void converterTakesTlaFiles()
    {
        const ExerciseKind *kind = exerciseKindForPath("exercice.tla");
        QVERIFY(kind);
        QCOMPARE(kind->fileFilter, "Fichiers exercices (*.TLA)|*.TLA");
        WordMarketExercise e;
        e.sentences[0] = {"Bebemos", "lait", ".", "leche"};
        e.bank = {"agua"};
        QCOMPARE(page::toBytes(kind->pageFromLines(tla::write(e))), page::toBytes(word_market_page::build(e)));
    }
};

QTEST_APPLESS_MAIN(WordMarketPageTest)
#include "word_market_page_test.moc"
