/*
 * Checks the printed version of the exercises. Text typed by the teacher is first reduced to a few
 * tags or escaped, then a builder per exercise kind puts it into a Worksheet with separate items
 * for the pupil and for the key, and worksheet::blocks lines these up for the pages. The builder
 * tests use the same text helpers to form what they expect, so the rules for text are pinned down
 * in the first tests and the later ones look at order, numbering and what must stay out of the
 * pupil's sheet.
 */
#include "core/exercises/multiple_choice/MultipleChoiceWorksheet.h"
#include "core/exercises/puzzle/PuzzleWorksheet.h"
#include "core/exercises/word_market/MarketWords.h"
#include "core/exercises/word_market/WordMarketWorksheet.h"
#include "core/exercises/word_path/WordPathWorksheet.h"
#include "core/worksheet/RichText.h"
#include "core/worksheet/Worksheet.h"

#include <QTest>

using namespace Qt::StringLiterals;

class WorksheetTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives what was typed and what is left of it. Bold and italic survive under one
    // spelling, "em" becoming "i", and the result has its tags balanced even where the input had
    // not.
    void teacherHtmlKeepsItsFormattingOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rich");
        QTest::newRow("plain") << u"La maison"_s << u"La maison"_s;
        QTest::newRow("bold and italic, any case")
            << u"<B>gras</B> et <em>penché</EM>"_s << u"<b>gras</b> et <i>penché</i>"_s;
        QTest::newRow("attributes dropped") << u"<b style=\"color:red\" onclick=\"x()\">a</b>"_s << u"<b>a</b>"_s;
        QTest::newRow("other tags go, their text stays")
            << u"<font color=blue>bleu</font> <a href=\"x\">lien</a>"_s << u"bleu lien"_s;
        // An opening p turns into a break and its closing tag into nothing, so the three words end
        // up on three lines.
        QTest::newRow("line breaks") << u"un<br>deux<p>trois</p>"_s << u"un<br>deux<br>trois"_s;
        // A complete entity passes unchanged; only an ampersand that starts none is escaped, as in
        // the row below.
        QTest::newRow("entities kept for the drawing")
            << u"&eacute;t&#233; &amp; &nbsp;"_s << u"&eacute;t&#233; &amp; &nbsp;"_s;
        QTest::newRow("a lone < or & is a character") << u"a < b && c >"_s << u"a &lt; b &amp;&amp; c &gt;"_s;
        QTest::newRow("open tags closed at the end") << u"<b><i>encore"_s << u"<b><i>encore</i></b>"_s;
        // The italic is still open when the bold closes, so it is closed first. The later closing
        // tag then finds nothing open and is dropped.
        QTest::newRow("an outer close closes the inner") << u"<b><i>x</b>y</i>"_s << u"<b><i>x</i></b>y"_s;
        QTest::newRow("a stray close does nothing") << u"x</b>"_s << u"x"_s;
        // Here the content goes with the tag, unlike the font and link tags above, whose text
        // stays.
        QTest::newRow("script and comment hidden") << u"a<script>alert(1)</script><!-- note -->b"_s << u"ab"_s;
        QTest::newRow("control characters dropped") << u"a\u0001b"_s << u"ab"_s;
        QTest::newRow("line ends are blanks, as in a page") << u"un\r\ndeux"_s << u"un\r\ndeux"_s;
    }
    void teacherHtmlKeepsItsFormattingOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, rich);
        QCOMPARE(worksheet::fromTeacherHtml(typed), rich);
    }

    void linesOfALongTextAreParagraphs()
    {
        const QString paragraph = u"<p style=\"margin-top: 0; margin-bottom: 0;\">%1</p>"_s;
        // Both CR LF and a lone LF end a line. The italic opened in the first line is closed there
        // and doesn't carry on, so the closing tag after E1 is dropped. The empty line in the
        // middle becomes a paragraph with a non-breaking space, which keeps its height, while the
        // line breaks at the end add nothing: four paragraphs in all.
        QCOMPARE(worksheet::paragraphsOf(u"A1 : On y <i>habite.\r\n\r\nE1</i> : L'été\nfin\r\n\r\n"_s),
                 paragraph.arg(u"A1 : On y <i>habite.</i>"_s) + paragraph.arg(u"&nbsp;"_s)
                     + paragraph.arg(u"E1 : L'été"_s) + paragraph.arg(u"fin"_s));
    }

    void plainTextIsNeverMarkup()
    {
        // Unlike fromTeacherHtml, this escapes the tags it knows as well.
        QCOMPARE(worksheet::plain(u"<b>l'été & co</b>"_s), u"&lt;b&gt;l'été &amp; co&lt;/b&gt;"_s);
    }

    void sheetStartsWithItsHeadingAndTheKeyOnANewPage_data()
    {
        QTest::addColumn<bool>("withKey");
        QTest::newRow("with the key") << true;
        QTest::newRow("without") << false;
    }
    void sheetStartsWithItsHeadingAndTheKeyOnANewPage()
    {
        QFETCH(bool, withKey);
        const Worksheet sheet{u"Titre"_s, u"Consigne."_s, {u"item 1"_s, u"item 2"_s}, {u"clé 1"_s}};
        const QList<WorksheetBlock> blocks = worksheet::blocks(sheet, withKey);
        // Heading and two items make 3 blocks; the key adds its own heading and one item, which
        // makes 5.
        QCOMPARE(blocks.size(), withKey ? 5 : 3);
        for (const QString &expected : {u"Titre"_s, u"Nom :"_s, u"Classe :"_s, u"Date :"_s, u"Consigne."_s})
            QVERIFY2(blocks[0].html.contains(expected), qPrintable(expected));
        QCOMPARE(blocks[1].html, u"item 1"_s);
        // Block 3 is the key's heading. Without a key no block may ask for a new page.
        for (int n = 0; n < blocks.size(); ++n)
            QCOMPARE(blocks[n].startsPage, withKey && n == 3);
        // Without the key the list ends at index 2, so these indexes would be out of range.
        if (withKey) {
            QVERIFY(blocks[3].html.contains(u"Corrigé"_s));
            QCOMPARE(blocks[4].html, u"clé 1"_s);
        }
    }

    void multipleChoiceSkipsEmptyRowsAndNumbersAsPrinted()
    {
        MultipleChoiceExercise exercise;
        // The filled rows have indexes 1 and 6 but print as 1 and 2: numbers count the rows that
        // are printed, not their places in the exercise.
        exercise.questions[1] = {u"Capitale <b>italienne</b> ?"_s, u"Rome"_s, {u"Milan"_s, u"Rome"_s, u"Naples"_s}};
        exercise.questions[6] = {u"Le plus grand ?"_s, u"10"_s, {u"1"_s, u"5"_s, u"10"_s}};
        const Worksheet sheet = multiple_choice_worksheet::build(exercise);
        QCOMPARE(sheet.title, u"Exercices : Choix multiple"_s);
        QCOMPARE(sheet.items.size(), 2);
        QCOMPARE(sheet.keyItems.size(), 2);
        QVERIFY(sheet.items[0].contains(u"<b>1.</b>&nbsp;Capitale <b>italienne</b> ?"_s));
        QCOMPARE(sheet.items[0].count(worksheet::tickBox()), 3);
        QVERIFY(sheet.items[1].contains(u"<b>2.</b>&nbsp;Le plus grand ?"_s));
        QVERIFY(!sheet.items[0].contains(u"Réponse"_s));
        QVERIFY(sheet.keyItems[1].contains(u"Réponse : <b>10</b>"_s));
    }

    void wordMarketPrintsTheMarketAsThePageSortsIt()
    {
        WordMarketExercise exercise;
        // The four texts are the start of the sentence, the word to translate, the end of the
        // sentence and the answer.
        exercise.sentences[0] = {u"Mi hermano come una"_s, u"pomme"_s, u"cada mañana."_s, u"manzana"_s};
        exercise.sentences[4] = {u"El"_s, u"arbre"_s, u"del jardín."_s, u"árbol"_s};
        // The accented capital tests the sorting, the angle brackets the escaping.
        exercise.bank = {u"Ávila"_s, u"agua"_s, u"<casa>"_s};
        const Worksheet sheet = word_market_worksheet::build(exercise);
        QCOMPARE(sheet.items.size(), 3); // the market, two sentences
        qsizetype at = 0;
        for (const QString &word : word_market::marketWords(exercise)) {
            // The search starts where the last word was found, and the result must lie further on.
            // A word that is missing (-1) or out of order therefore fails.
            const qsizetype found = sheet.items[0].indexOf(worksheet::plain(word), at);
            QVERIFY2(found > at, qPrintable(word));
            at = found;
        }
        QVERIFY(sheet.items[1].contains(u"<b>1.</b>&nbsp;Mi hermano come una " + worksheet::blank(16)
                                        + u" (pomme) cada mañana."_s));
        QVERIFY(sheet.items[2].startsWith(u"<p><b>2.</b>"_s));
        QVERIFY(!sheet.items[1].contains(u"manzana"_s));
        // The market takes up items[0] but has no counterpart in the key, so the first sentence is
        // items[1] there and keyItems[0] here.
        QVERIFY(sheet.keyItems[0].contains(u"Mi hermano come una <b><u>manzana</u></b> cada mañana."_s));
    }

    void wordPathGridIsEmptyOnTheSheetAndFilledInTheKey()
    {
        WordPathExercise exercise;
        // Cells 0 and 99 are the two ends of the grid, so a table cut short would lose one of
        // them.
        exercise.setCell(0, u"M"_s);
        exercise.setCell(99, u"Z"_s);
        exercise.setHorizontalClues(u"A1 : On y habite.\r\nJ10 : <i>fin</i>"_s);
        exercise.setVerticalClues(u"1 : Mer."_s);
        const Worksheet sheet = word_path_worksheet::build(exercise);
        QCOMPARE(sheet.items.size(), 2);
        for (const QString &label : {u">A<"_s, u">J<"_s, u">1<"_s, u">10<"_s}) {
            QVERIFY2(sheet.items[0].contains(label), qPrintable(label));
            QVERIFY2(sheet.keyItems[0].contains(label), qPrintable(label));
        }
        // With the angle brackets only a cell holding just this letter matches, not an M inside
        // other text.
        QVERIFY(!sheet.items[0].contains(u">M<"_s));
        QVERIFY(sheet.keyItems[0].contains(u">M<"_s));
        QVERIFY(sheet.keyItems[0].contains(u">Z<"_s));
        QVERIFY(sheet.items[1].contains(worksheet::paragraphsOf(exercise.horizontalClues())));
        QVERIFY(sheet.items[1].contains(worksheet::paragraphsOf(exercise.verticalClues())));
    }

    void puzzlePrintsTheTextThenEachPhraseWithALine()
    {
        PuzzleExercise exercise;
        exercise.sourceText = u"Maître Corbeau,\r\nsur un arbre perché\r\n"_s;
        exercise.items[3] = {u"Où est-il ?"_s, u"sur un <b>arbre</b>"_s};
        const Worksheet sheet = puzzle_worksheet::build(exercise);
        QCOMPARE(sheet.items.size(), 2);
        // The source text is one item however many lines it has; the phrases follow it.
        QVERIFY(sheet.items[0].contains(worksheet::paragraphsOf(exercise.sourceText)));
        QVERIFY(sheet.items[1].contains(u"<b>1.</b>&nbsp;Où est-il ?"_s));
        QVERIFY(sheet.items[1].endsWith(worksheet::writingLine()));
        // The teacher's own bold stays inside the bold of the answer, so the tags nest.
        QVERIFY(sheet.keyItems[0].contains(u"Réponse : <b>sur un <b>arbre</b></b>"_s));
    }
};

// No application object is created, so the code tested here has to work without one.
QTEST_APPLESS_MAIN(WorksheetTest)
#include "worksheet_test.moc"
