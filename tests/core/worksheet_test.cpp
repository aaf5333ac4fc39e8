/*
 * Checks the printable worksheets, from the cleaning of the teacher's text up to the sheet of each
 * kind of exercise. The text helpers come first: they turn typed HTML into a small balanced
 * subset, plain text into escaped text, and long text into paragraphs or parts that flow. Each
 * exercise's build function then gives a Worksheet with its items, key items and points, and
 * worksheet::blocks puts the headings around them. The tests search the HTML for fragments, often
 * made with the same helpers, and check in several places that the pupil's sheet does not give
 * away answers that the key prints.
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
    // Each row pairs what a teacher may have typed with the exact markup that must come out: only
    // b, i and br survive as tags, and they are always balanced.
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
        // The opening p breaks the line after "deux"; its closing tag adds nothing at the end.
        QTest::newRow("line breaks") << u"un<br>deux<p>trois</p>"_s << u"un<br>deux<br>trois"_s;
        QTest::newRow("entities kept for the drawing")
            << u"&eacute;t&#233; &amp; &nbsp;"_s << u"&eacute;t&#233; &amp; &nbsp;"_s;
        // An ampersand that starts no entity is escaped, whereas the entities of the row above
        // pass through without being escaped twice.
        QTest::newRow("a lone < or & is a character") << u"a < b && c >"_s << u"a &lt; b &amp;&amp; c &gt;"_s;
        QTest::newRow("open tags closed at the end") << u"<b><i>encore"_s << u"<b><i>encore</i></b>"_s;
        // The outer close first ends the inner i, so that the output nests properly; the later
        // close of i then finds nothing open and is dropped.
        QTest::newRow("an outer close closes the inner") << u"<b><i>x</b>y</i>"_s << u"<b><i>x</i></b>y"_s;
        QTest::newRow("a stray close does nothing") << u"x</b>"_s << u"x"_s;
        QTest::newRow("script and comment hidden") << u"a<script>alert(1)</script><!-- note -->b"_s << u"ab"_s;
        QTest::newRow("control characters dropped") << u"a\u0001b"_s << u"ab"_s;
        QTest::newRow("line ends are blanks, as in a page") << u"un\r\ndeux"_s << u"un\r\ndeux"_s;
        // The blank becomes the character U+00A0 itself, not an entity. It replaces a blank that
        // was typed before ? ! ; : or just inside the guillemets.
        QTest::newRow("no-break space before a high sign and inside guillemets")
            << u"Vraiment ? Oui ! Un ; deux : « trois »"_s
            << u"Vraiment\u00a0? Oui\u00a0! Un\u00a0; deux\u00a0: «\u00a0trois\u00a0»"_s;
        // No blank is added where none was typed, and one typed right after a tag is still
        // converted.
        QTest::newRow("a sign held against its word stays so") << u"Où?<b> ?</b>"_s << u"Où?<b>\u00a0?</b>"_s;
        // strong counts as b, and nesting is counted without being printed: the depth goes 1, 2, 3
        // up to "c", then 2 at "d", 1 at "e" and 0 before "f". Only the first open and the last
        // close are written.
        QTest::newRow("a tag already open is not opened again")
            << u"<b>a<b>b<strong>c</b>d</b>e</strong>f"_s << u"<b>abcde</b>f"_s;
        QTest::newRow("forty thousand deep prints as one")
            << u"<b>"_s.repeated(40000) + u"x"_s + u"</b>"_s.repeated(40000) << u"<b>x</b>"_s;
        // The inner close takes the depth of b from 2 to 1, so i stays open for "y" and b for "z",
        // until the end of the text closes it.
        QTest::newRow("an inner close keeps the outer tag") << u"<b><i><b>x</b>y</i>z"_s << u"<b><i>xy</i>z</b>"_s;
    }
    void teacherHtmlKeepsItsFormattingOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, rich);
        QCOMPARE(worksheet::fromTeacherHtml(typed), rich);
    }

    void linesOfALongTextAreParagraphs()
    {
        // The expected opening tag is spelled out in full, so a change of the paragraph style has
        // to be made here as well.
        const QString paragraph = u"<p style=\"margin-top: 0; margin-bottom: 0;\">%1</p>"_s;
        // Each line must be balanced by itself: the i opened in the first line is closed there and
        // not opened again, and its close in the third line is dropped. The blank line in the
        // middle is kept as a no-break space, while those at the end disappear. CR LF and a lone
        // LF both end a line.
        QCOMPARE(worksheet::paragraphsOf(u"A1 : On y <i>habite.\r\n\r\nE1</i> : L'été\nfin\r\n\r\n"_s),
                 paragraph.arg(u"A1\u00a0: On y <i>habite.</i>"_s) + paragraph.arg(u"&nbsp;"_s)
                     + paragraph.arg(u"E1\u00a0: L'été"_s) + paragraph.arg(u"fin"_s));
    }

    void plainTextIsNeverMarkup()
    {
        // Tags come out as visible text, and the apostrophe needs no escaping.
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
        // The values are in the order kind, title, instruction, points, items and key items. Two
        // items and one key item are what the block counts below rest on.
        const Worksheet sheet{u"Exercice : Le Puzzle"_s,      u"Titre"_s,    u"Consigne."_s, 7,
                              {{u"item 1"_s}, {u"item 2"_s}}, {{u"clé 1"_s}}};
        const QList<WorksheetBlock> blocks = worksheet::blocks(sheet, withKey);
        // One heading and two items make 3 blocks; the key adds its own heading and one item,
        // which makes 5.
        QCOMPARE(blocks.size(), withKey ? 5 : 3);
        for (const QString &expected : {u"Exercice\u00a0: Le Puzzle"_s, u"Titre"_s, u"Nom&nbsp;:"_s, u"Classe&nbsp;:"_s,
                                        u"Date&nbsp;:"_s, u"/&nbsp;7<"_s, u"Consigne."_s})
            QVERIFY2(blocks[0].html.contains(expected), qPrintable(expected));
        QCOMPARE(blocks[1].html, u"item 1"_s);
        // Block 3 is the heading of the key, after the sheet's heading at 0 and the items at 1 and
        // 2. No other block starts a page, so without the key none does.
        for (int n = 0; n < blocks.size(); ++n)
            QCOMPARE(blocks[n].startsPage, withKey && n == 3);
        if (withKey) {
            QVERIFY(blocks[3].html.contains(u"Corrigé"_s));
            QCOMPARE(blocks[4].html, u"clé 1"_s);
        }
    }

    void multipleChoiceSkipsEmptyRowsAndNumbersAsPrinted()
    {
        MultipleChoiceExercise exercise;
        // Questions 1 and 6 are filled and the rest left empty, so the printed numbers 1 and 2
        // can't come from the index.
        exercise.questions[1] = {u"Capitale <b>italienne</b> ?"_s, u"Rome"_s, {u"Milan"_s, u"Rome"_s, u"Naples"_s}};
        exercise.questions[6] = {u"Le plus grand ?"_s, u"10"_s, {u"1"_s, u"5"_s, u"10"_s}};
        const Worksheet sheet = multiple_choice_worksheet::build(exercise);
        QCOMPARE(sheet.kind, u"Exercice : Choix multiple"_s);
        QCOMPARE(sheet.points, 2);
        QCOMPARE(sheet.items.size(), 2);
        QCOMPARE(sheet.keyItems.size(), 2);
        QVERIFY(sheet.items[0].html.contains(u"<b>1.</b>&nbsp;Capitale <b>italienne</b>\u00a0?"_s));
        // One box for each of the three choices.
        QCOMPARE(sheet.items[0].html.count(worksheet::tickBox()), 3);
        QVERIFY(sheet.items[1].html.contains(u"<b>2.</b>&nbsp;Le plus grand\u00a0?"_s));
        // The answer belongs to the key only; the choices on the sheet must not show which one is
        // right.
        QVERIFY(!sheet.items[0].html.contains(u"Réponse"_s));
        QVERIFY(sheet.keyItems[1].html.contains(u"Réponse&nbsp;: <b>10</b>"_s));
    }

    // Short choices share a line in three columns, each text beside its
    // box; one long choice puts each on a line of its own.
    void multipleChoiceLaysItsChoicesInColumnsWhenTheyFit()
    {
        MultipleChoiceExercise exercise;
        // Two of these choices are longer in their source than as read, because of a tag and an
        // entity, and they must still fit the columns.
        exercise.questions[0] = {u"Court ?"_s, u"a"_s, {u"a"_s, u"<b>bb</b>"_s, u"c&eacute;"_s}};
        exercise.questions[1] = {u"Long ?"_s, u"a"_s, {u"a"_s, u"un choix bien trop long pour un tiers"_s, u"c"_s}};
        const Worksheet sheet = multiple_choice_worksheet::build(exercise);
        // The count of table rows tells the layouts apart: one row holds all three choices, or
        // three rows hold one each.
        QCOMPARE(sheet.items[0].html.count(u"<tr>"_s), 1);
        QCOMPARE(sheet.items[1].html.count(u"<tr>"_s), 3);
        QVERIFY(sheet.items[0].html.contains(worksheet::tickBox() + u"</td><td width=\"30%\""_s));
    }

    void wordMarketPrintsTheMarketAsThePageSortsIt()
    {
        WordMarketExercise exercise;
        // The four texts are the start of the sentence, the word given as a hint, the end of the
        // sentence and the answer. The sheet prints the hint in brackets after the blank, and the
        // key puts the answer in its place.
        exercise.sentences[0] = {u"Mi hermano come una"_s, u"pomme"_s, u"cada mañana."_s, u"manzana"_s};
        exercise.sentences[4] = {u"El"_s, u"arbre"_s, u"del jardín."_s, u"árbol"_s};
        // The words added to the market try the sorting with an accented capital and the escaping
        // with angle brackets.
        exercise.bank = {u"Ávila"_s, u"agua"_s, u"<casa>"_s};
        const Worksheet sheet = word_market_worksheet::build(exercise);
        QCOMPARE(sheet.kind, u"Exercice : Mercavia, le marché des mots"_s);
        QCOMPARE(sheet.points, 2);
        QCOMPARE(sheet.items.size(), 3); // the market, two sentences
        // Each search starts where the last word was found and must end further on, so the words
        // have to appear in the order of marketWords. A missing word gives -1 and fails the same
        // check.
        qsizetype at = 0;
        for (const QString &word : word_market::marketWords(exercise)) {
            const qsizetype found = sheet.items[0].html.indexOf(worksheet::plain(word), at);
            QVERIFY2(found > at, qPrintable(word));
            at = found;
        }
        QVERIFY(sheet.items[1].html.contains(u"<b>1.</b>&nbsp;Mi hermano come una " + worksheet::blank(16)
                                             + u" (pomme) cada mañana."_s));
        QVERIFY(sheet.items[2].html.startsWith(u"<p><b>2.</b>"_s));
        // The answer may stand in the market, item 0, among the other words, but not in the
        // sentence that asks for it.
        QVERIFY(!sheet.items[1].html.contains(u"manzana"_s));
        QVERIFY(sheet.keyItems[0].html.contains(u"Mi hermano come una <b><u>manzana</u></b> cada mañana."_s));
    }

    void wordPathGridIsShadedOnTheSheetAndFilledInTheKey()
    {
        WordPathExercise exercise;
        // Squares 0 and 99 are the first and last of the grid, A1 and J10, where a row or column
        // off by one would show.
        exercise.setCell(0, u"M"_s);
        exercise.setCell(99, u"Z"_s);
        exercise.setHorizontalClues(u"A1 : On y habite.\r\nJ10 : <i>fin</i>"_s);
        exercise.setVerticalClues(u"1 : Mer."_s);
        const Worksheet sheet = word_path_worksheet::build(exercise);
        QCOMPARE(sheet.points, 2);
        QCOMPARE(sheet.items.size(), 1);
        const WorksheetBlock &grid = sheet.items[0];
        const QString shaded = u"background-color"_s;
        // The grid comes in three forms: with the clues beside it, the alternative in orElse with
        // the clues under it, and the key.
        for (const QString &html : {grid.html, grid.orElse, sheet.keyItems[0].html}) {
            for (const QString &label : {u">A<"_s, u">J<"_s, u">1<"_s, u">10<"_s})
                QVERIFY2(html.contains(label), qPrintable(label));
            // Only squares without a letter are shaded: 100 less the 2 filled ones. The count
            // would also go wrong if anything else used a background colour.
            QCOMPARE(html.count(shaded), 98);
        }
        // Beside the grid or under it, the same clues.
        for (const QString &html : {grid.html, grid.orElse}) {
            // M is no row label, since those run from A to J, so finding it between tags could
            // only be the answer.
            QVERIFY(!html.contains(u">M<"_s));
            QVERIFY(html.contains(worksheet::paragraphsOf(exercise.horizontalClues())));
            QVERIFY(html.contains(worksheet::paragraphsOf(exercise.verticalClues())));
        }
        QVERIFY(sheet.keyItems[0].html.contains(u">M<"_s));
        QVERIFY(sheet.keyItems[0].html.contains(u">Z<"_s));
    }

    // Too long to stand beside the grid, the clues flow under it, each
    // list's caption with its first lines.
    void wordPathLongCluesFlowUnderTheGrid()
    {
        WordPathExercise exercise;
        // Three hundred lines of clues across, against a single one down, so that only one of the
        // lists has to be split.
        exercise.setHorizontalClues(u"une définition de plusieurs mots\r\n"_s.repeated(300));
        exercise.setVerticalClues(u"V"_s);
        const Worksheet sheet = word_path_worksheet::build(exercise);
        QVERIFY(!sheet.items[0].flows);
        // With no room beside the grid there is only one layout, and so no alternative to offer.
        QVERIFY(sheet.items[0].orElse.isEmpty());
        QVERIFY(sheet.items[1].flows);
        QVERIFY(sheet.items[1].html.startsWith(u"<p><b><u>Horizontalement</u></b></p>"_s));
        // The short list of clues down fits in one block, so the last item is also the one that
        // starts with its caption.
        QVERIFY(sheet.items.last().flows);
        QVERIFY(sheet.items.last().html.startsWith(u"<p><b><u>Verticalement</u></b></p>"_s));
        // More than eight items shows that the 300 lines were split over blocks and not left in
        // one.
        QVERIFY(sheet.items.size() > 8);
    }

    void puzzlePrintsTheTextThenEachPhraseWithALine()
    {
        PuzzleExercise exercise;
        exercise.sourceText = u"Maître Corbeau,\r\nsur un arbre perché\r\n"_s;
        // The only phrase filled is the fourth, yet it is printed as number 1.
        exercise.items[3] = {u"Où est-il ?"_s, u"sur un <b>arbre</b>"_s};
        const Worksheet sheet = puzzle_worksheet::build(exercise);
        QCOMPARE(sheet.points, 1);
        // The source text, which fits one block here, and the phrase.
        QCOMPARE(sheet.items.size(), 2);
        QVERIFY(sheet.items[0].flows);
        QVERIFY(sheet.items[0].html.contains(u"Maître Corbeau,</p>"_s));
        QVERIFY(sheet.items[0].html.contains(u"sur un arbre perché</p>"_s));
        QVERIFY(!sheet.items[1].flows);
        QVERIFY(sheet.items[1].html.contains(u"<b>1.</b>&nbsp;Où est-il\u00a0?"_s));
        // The line to write on ends the phrase's own block, so the two can't be separated.
        QVERIFY(sheet.items[1].html.endsWith(worksheet::writingLine()));
        // The teacher's own bold is kept within the bold of the answer, which is why the tag
        // appears nested.
        QVERIFY(sheet.keyItems[0].html.contains(u"Réponse&nbsp;: <b>sur un <b>arbre</b></b>"_s));
    }

    // However long the text, each part holds a bounded number of lines, in
    // order, none lost; the blank lines at its end are dropped.
    void aLongTextFlowsInPartsOfAFewLines()
    {
        QStringList lines;
        for (int n = 0; n < 1000; ++n)
            lines += u"ligne %1"_s.arg(n);
        const QList<WorksheetBlock> parts = worksheet::flowingParagraphs(lines.join(u"\r\n"_s) + u"\r\n\r\n"_s);
        // The division gives 31, a little under the 32 parts that 1000 lines need at 32 lines
        // each, so a part may also hold fewer.
        QVERIFY(parts.size() >= 1000 / 32);
        QString all;
        for (const WorksheetBlock &part : parts) {
            QVERIFY(part.flows);
            // The blank after "<p" matches the styled opening tag of each paragraph, so this
            // counts lines.
            QVERIFY(part.html.count(u"<p "_s) <= 32);
            all += part.html;
        }
        // Exactly the lines typed: none lost where parts meet, and none added for the blank ones
        // at the end.
        QCOMPARE(all.count(u"<p "_s), 1000);
        QVERIFY(all.indexOf(u">ligne 999<"_s) > all.indexOf(u">ligne 998<"_s));
        // One line of a megabyte is one part of its own.
        QCOMPARE(worksheet::flowingParagraphs(u"mot "_s.repeated(250000) + u"\r\ncourt"_s).size(), 2);
    }
};

QTEST_APPLESS_MAIN(WorksheetTest)
#include "worksheet_test.moc"
