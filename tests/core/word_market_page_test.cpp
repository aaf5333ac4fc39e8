#include "core/document/ExerciseFileReader.h"
#include "core/exercises/ExerciseKind.h"
#include "core/exercises/word_market/WordMarketLayout.h"
#include "core/exercises/word_market/WordMarketPage.h"
#include "core/exercises/word_market/WordMarketTemplates.h"
#include "core/fileio/FileIo.h"
#include "core/page/PageFrame.h"
#include "core/page/PageText.h"
#include "core/text/Cp1252.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A stem without extension: the exercise and its expected page are found by adding two different
// endings.
const QString kFixture = QStringLiteral(LEXIMA_FIXTURES "/word_market/espanol");
const QString kCrLf = QStringLiteral("\r\n");

// Encodes the page to bytes and decodes them again, so the cases see what the Cp1252 file would
// hold. Only CR LF splits, so a lone LF would stay inside its line.
QStringList fileLines(const WordMarketExercise &e)
{
    return cp1252::decode(page::toBytes(word_market_page::build(e))).split(kCrLf);
}

// One arg call fills both places marked %2. The word goes in unescaped, so this helper suits only
// words without quotes, backslashes, ampersands or markup; the escape cases spell out their
// attributes instead.
QString button(int k, const QString &word)
{
    return QStringLiteral("<td><center><input type=\"button\" name=\"but%1\" value=\"%2\" onclick=\"test('%2')\">"
                          "</center> </td>")
        .arg(k)
        .arg(word);
}

// These strings join without any line break, and the buttons stand in front on the same line. That
// is why the market stays one line however many words it has, and the sentence rows do not move.
const QString kMarketEnd = QStringLiteral(
    "</tr></TABLE></form><form name=\"h\" autocomplete=\"off\"><input type=\"text\" name=\"display\" size=\"20\" "
    "value=\"\">"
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
        const FileResult<QByteArray> exercise = fileio::readWholeFile(kFixture + u".TLA"_s);
        const FileResult<QByteArray> expected = fileio::readWholeFile(kFixture + u"_head_body.html"_s);
        QVERIFY(exercise.ok() && expected.ok());
        const QByteArray bytes = page::toBytes(
            word_market_page::build(word_market_layout::read(ExerciseFileReader::linesOf(exercise.value()))));
        // The stored page covers only the start of the output. If the output were shorter, left
        // would return less and this comparison would end the case before sliced is given a
        // position past the end.
        QCOMPARE(bytes.left(expected.value().size()), expected.value());
        QCOMPARE(cp1252::decode(bytes.sliced(expected.value().size())), word_market_templates::tt02() + kCrLf);
    }

    void fileIsHeadTemplateMarketBodyTail()
    {
        const QStringList lines = fileLines({});
        // Indexes 0 to 63 are the head, 64 the market, 65 to 314 the ten rows of 25 lines, 315 a
        // blank line and 316 to 357 the template. The template ends with its own CR LF, so the
        // page's final one leaves 358 empty too.
        QCOMPARE(lines.size(), 64 + 1 + 250 + 1 + 42 + 1 + 1); // split leaves "" after the last CR LF
        QCOMPARE(lines[0], page::kHeadLine);
        QCOMPARE(lines.mid(1, 3),
                 (QStringList{u"<SCRIPT LANGUAGE=\"JAVASCRIPT\">"_s, u"<!--"_s, u"function ouvre(j) {"_s}));
        QCOMPARE(lines.mid(9, 35), page::chronometerScriptLines());
        QCOMPARE(lines[44], u"function Ouverture() {"_s);
        QCOMPARE(lines.mid(46, 3), (QStringList{page::kScriptEnd, u""_s, page::kBodyOpen}));
        QCOMPARE(lines.mid(49, 11), page::templateBannerLines(u"Mercavia, le marché des mots"_qs));
        QCOMPARE(lines.mid(60, 4),
                 (QStringList{u"<hr>"_s, u"<p>"_s, u""_s,
                              u"<form name=\"rep\" autocomplete=\"off\"><TABLE border bgcolor=\"blue\"><tr>"_s}));
        QCOMPARE(lines[64], kMarketEnd); // an empty market: one empty row
        QCOMPARE(lines[65], u"<TR><td><font color=\"black\">"_s);
        // The last line of the tenth row: 65 + 9 * 25 + 24 = 314.
        QCOMPARE(lines[314], u"<td><input type=\"text\" size=10 name=\"depenses10\" value=\"0\"></td></tr>"_s);
        QCOMPARE(lines[315], QString());
        QCOMPARE(lines[316], u"</TABLE>"_s);
        QCOMPARE(lines[357].left(34), u"Dernière mise à jour : 08/05/2002 "_qs);
        QCOMPARE(lines[358], QString());
    }

    void tailTemplate()
    {
        // The 43 pieces are 42 lines and the empty piece after the final CR LF.
        const QStringList tail = word_market_templates::tt02().split(kCrLf);
        QCOMPARE(tail.size(), 43);
        QCOMPARE(tail.mid(0, 4),
                 (QStringList{u"</TABLE>"_s, u""_s, u"<input type=\"hidden\" name=\"position\" value=\"0\">"_s,
                              u"<input type=\"hidden\" name=\"fran1\" value=\"\">"_s}));
        // The hidden fields run from fran1 at index 3, so number n is at n + 2. In the script
        // below, the line for number n is at n + 14, which puts the tenth at 24.
        QCOMPARE(tail[12], u"<input type=\"hidden\" name=\"fran10\" value=\"\">"_s);
        QCOMPARE(tail.mid(13, 3), (QStringList{u""_s, u"<script language=\"javascript\">"_s,
                                               u"  document.voca.fran1.value=document.voca.solution1.value"_s}));
        QCOMPARE(tail[24], u"  document.voca.fran10.value=document.voca.solution10.value"_s);
        QCOMPARE(tail.mid(25, 4), (QStringList{u"</script>"_s, u""_s, u"<p>"_s, u"<table>"_s}));
        QVERIFY(tail[29].contains(u"Total des gains :"_s) && tail[30].contains(u"name=\"tgains\" value=\"0\""_s));
        QVERIFY(tail[31].contains(u"Total des dépenses :"_qs)
                && tail[32].contains(u"name=\"tdepenses\" value=\"0\""_s));
        QVERIFY(tail[30].endsWith(u"</tD></tR>"_s) && tail[32].endsWith(u"</tD></tR>"_s));
        QCOMPARE(tail.mid(33, 7), (QStringList{u"</table>"_s, u""_s, u""_s, u"</FORM>"_s, u""_s, u"<p>"_s, u""_s}));
        // The footer is spread over two template lines with the break just before the date, so the
        // two pieces are joined before they are compared with the whole.
        const page::FooterPieces footer = page::footerPieces(u"08/05/2002"_s);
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
        // A table row is closed as soon as its fifth button is written, whether or not another
        // word follows. Five words therefore leave an empty second row, and seven leave two
        // buttons in it.
        QTest::newRow("no word") << 0 << kMarketEnd;
        QTest::newRow("five words leave an empty row") << 5 << five + u"</tr><tr>"_s + kMarketEnd;
        QTest::newRow("seven words") << 7
                                     << five + u"</tr><tr>"_s + button(5, u"w5"_s) + button(6, u"w6"_s) + kMarketEnd;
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

    // The exact answers are sorted in among the bank words. The eight empty answers give no
    // button, while pan, both an answer and a bank word, gets two. Five buttons again leave an
    // empty row.
    void marketMixesAnswersWithBankInWordOrder()
    {
        WordMarketExercise e;
        e.bank = {u"Agua"_s, u"casa"_s, u"pan"_s};
        e.sentences[1].exactAnswer = u"pan"_s;
        e.sentences[4].exactAnswer = u"árbol"_qs;
        const QStringList words = {u"Agua"_s, u"árbol"_qs, u"casa"_s, u"pan"_s, u"pan"_s};
        QString buttons;
        for (int k = 0; k < words.size(); ++k)
            buttons += button(k, words[k]);
        QCOMPARE(fileLines(e)[64], buttons + u"</tr><tr>"_s + kMarketEnd);
    }

    // Index 9 gives names ending in 10. The texts around the gap go in as typed, markup included.
    // The word in the input only has its double quotes turned into entities, because the attribute
    // is delimited by them.
    void sentenceTenWithQuotesAndApostrophes()
    {
        WordMarketExercise e;
        e.sentences[9] = {u"It's <b>"_s, u"le \"bon\" mot"_s, u"d'accord."_s, u"l'a \"dit\"\\"_s};
        const QStringList expected = {
            u"<TR><td><font color=\"black\">"_s,
            u"It's <b>"_s,
            u"<input type='text' name='solution10' size='20' onclick='ouvre(45)' onfocus='ouvre(45)' "
            "value=\"le &quot;bon&quot; mot\">"_s,
            u"d'accord."_s,
            u"<script language=\"Javascript\">"_s,
            u"function valider10(reponse){"_s,
            u"var gains=0; var somme=0;"_s,
            u"somme=document.voca.depenses10.value;"_s,
            u"somme++;"_s,
            u"if (document.voca.solution10.value == reponse){"_s,
            u"document.voca.nom10.value=reponse;"_s,
            u"gains=document.voca.gains10.value; gains++;"_s,
            u"document.voca.gains10.value=gains;"_s,
            u"document.voca.depenses10.value=somme;"_s,
            u"somme=document.voca.tgains.value; somme++; document.voca.tgains.value=somme;}"_s,
            u"else { document.voca.solution10.value = document.voca.fran10.value;"_s,
            u"document.voca.nom10.value=\"--- Erreur ---\";"_s,
            u"document.voca.depenses10.value=somme;}"_s,
            u"somme=document.voca.tdepenses.value; somme++;"_s,
            u"document.voca.tdepenses.value=somme;} </script>"_s,
            u"</font></td>"_s,
            u"<td><input type =\"button\" value=\"Valider\" OnClick=\"valider10('l\\'a \\&quot;dit\\&quot;\\\\')\"></td>"_s,
            u"<td><input type=\"text\" SIZE=20 name=\"nom10\" value=\"\"></td>"_s,
            u"<td><input type=\"text\" size=10 name=\"gains10\" value=\"0\"></td>"_s,
            u"<td><input type=\"text\" size=10 name=\"depenses10\" value=\"0\"></td></tr>"_s,
        };
        QCOMPARE(fileLines(e).mid(65 + 9 * 25, 25), expected);
    }

    // The word stands twice in a button under different rules: value needs attribute escaping
    // only, while the argument of test is a script string inside an attribute and needs script
    // escaping first.
    void wordButtonEscapes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("attributes");
        QTest::newRow("apostrophe") << u"l'eau"_s << u"value=\"l'eau\" onclick=\"test('l\\'eau')\""_s;
        QTest::newRow("double quote") << u"\"oui\""_s
                                      << u"value=\"&quot;oui&quot;\" onclick=\"test('\\&quot;oui\\&quot;')\""_s;
        // Backslashes have to be doubled before the apostrophe gets its own. In the other order
        // the added backslash would be doubled as well, and the apostrophe would end the string.
        QTest::newRow("backslash first") << u"a\\'"_s << u"value=\"a\\'\" onclick=\"test('a\\\\\\'')\""_s;
        // In the script string the less-than sign is written as a hexadecimal escape, so no tag or
        // comment opening appears there. In value it stays as it is.
        QTest::newRow("markup") << u"</b><!--"_s << u"value=\"</b><!--\" onclick=\"test('\\x3C/b>\\x3C!--')\""_s;
        // Escaping the ampersand keeps a typed entity as literal text; otherwise the browser would
        // turn it into an apostrophe.
        QTest::newRow("entity as typed") << u"l&#39;eau"_s
                                         << u"value=\"l&amp;#39;eau\" onclick=\"test('l&amp;#39;eau')\""_s;
        // A lone LF the file held: a word the student could never match.
        QTest::newRow("line break") << u"l'\neau"_s << u"value=\"l' eau\" onclick=\"test('l\\' eau')\""_s;
    }
    // A single word gives button but0 at the start of the market line. Only that start is
    // compared, because the end of the market follows on the same line.
    void wordButtonEscapes()
    {
        QFETCH(QString, word);
        QFETCH(QString, attributes);
        WordMarketExercise e;
        e.bank = {word};
        QVERIFY2(
            fileLines(e)[64].startsWith(u"<td><center><input type=\"button\" name=\"but0\" "_s + attributes + u">"_s),
            qPrintable(fileLines(e)[64].left(120)));
    }

    void converterTakesTlaFiles()
    {
        // The lower-case extension must find the kind although its filter is in capitals. The
        // pointer is checked before use, since QVERIFY leaves the slot on null.
        const ExerciseKind *kind = exerciseKindForPath(u"exercice.tla"_s);
        QVERIFY(kind);
        QCOMPARE(kind->fileFilter(), u"Fichiers exercices (*.TLA)|*.TLA"_s);
        WordMarketExercise e;
        e.sentences[0] = {u"Bebemos"_s, u"lait"_s, u"."_s, u"leche"_s};
        e.bank = {u"agua"_s};
        // Going through written lines has to give the same bytes as building from the exercise in
        // memory, so nothing may be lost between write and the kind's own reading.
        QCOMPARE(page::toBytes(kind->pageFromLines(word_market_layout::write(e))),
                 page::toBytes(word_market_page::build(e)));
    }
};

QTEST_APPLESS_MAIN(WordMarketPageTest)
#include "word_market_page_test.moc"
