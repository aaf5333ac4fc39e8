/*
 * Plays a teacher filling in a word market exercise: a bank of words on one side, ten rows of
 * sentences edited through a panel on the other. The tests act by mouse, keyboard and menu, then
 * read the result from the list, the grid, the exercise or the files written. Answers to dialogs
 * are queued before the action that asks for them, and the messages shown are collected for
 * checking. The last test holds the editor against the separate converter program, byte for byte.
 */
#include "gui/exercises/word_market/WordMarketEditor.h"
#include "tests/support/EditorHarness.h"

#include <QAccessible>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace harness;

namespace {

const QString kFixture = QStringLiteral(LEXIMA_FIXTURES "/word_market/espanol.TLA");

} // namespace

// The editor is new for each test, but `dir` lives as long as the test object, so files stay from
// one test to the next. Give each file a name of its own.
class WordMarketEditorTest : public EditorTest<WordMarketEditor>
{
    Q_OBJECT

    QTemporaryDir dir;

    QListView *bank() const { return child<QListView>(editor, "List1"); }
    QLineEdit *wordBox() const { return child<QLineEdit>(editor, "Text1"); }
    QString caption() const { return child<QGroupBox>(editor, "Liste01")->title(); }
    // Row 0 is the header and column 0 the row number; columns 1 to 4 hold the four texts of a
    // sentence, so row n shows sentences[n - 1].
    QString cell(int row, int column) const { return cellText(editor, row, column); }
    // Reads the words from the model in the order the list shows them, duplicates included, so a
    // comparison checks the sorting too.
    QStringList bankWords() const
    {
        QStringList words;
        for (int n = 0; n < bank()->model()->rowCount(); ++n)
            words += bank()->model()->index(n, 0).data().toString();
        return words;
    }
    // Replaces whatever the box holds, such as a word copied there by a click in the list, then
    // presses "+".
    void addWord(const QString &word)
    {
        wordBox()->setText(word);
        click(editor, "Command1");
    }
    // A list view takes its mouse events on the viewport, and visualRect() is in the viewport's
    // coordinates. The row has to be in view for the click to land on it.
    void clickWord(int row)
    {
        QTest::mouseClick(bank()->viewport(), Qt::LeftButton, {},
                          bank()->visualRect(bank()->model()->index(row, 0)).center());
    }
    bool panelVisible() const { return child<QFrame>(editor, "Frame2")->isVisible(); }
    void openFile(const QString &path)
    {
        dialogs->answerFileName(path);
        action(editor, "Ouvrir")->trigger();
    }

private slots:
    void init() { openEditor(); }
    void cleanup() { closeEditor(); }

    void startsEmpty()
    {
        QCOMPARE(editor->objectName(), u"frmmercavia"_s);
        QCOMPARE(editor->windowTitle(), u"Tavrona Lexima - Mercavia, le marché des mots[*]"_qs);
        QCOMPARE(caption(), u"Listes des mots (0/35)"_s);
        QVERIFY(!panelVisible());
        QVERIFY(!action(editor, "enregistrement")->isEnabled());
        const QStringList captions = {u"Numéro"_qs, u"Début de phrase"_qs, u"Terme français"_qs, u"Fin de phrase"_s,
                                      u"Réponse exacte"_qs};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(cell(0, c), captions[c]);
        QCOMPARE(cell(10, 0), u"10"_s);
        QCOMPARE(editor->exercise(), WordMarketExercise{});
        const QList<std::pair<const char *, QString>> items = {{"Ouvrir", u"Editer un exercice"_s},
                                                               {"enregistrement", u"Enregistrer"_s},
                                                               {"enregistrer", u"Enregistrer sous..."_s},
                                                               {"creationhtml", u"Conversion HTML"_s},
                                                               {"Fermer", u"Fermer"_s},
                                                               {"about", u"&A propos de..."_s}};
        for (const auto &[name, text] : items)
            QCOMPARE(action(editor, name)->text(), text);
        QVERIFY(action(editor, "fb01")->isSeparator() && action(editor, "fb02")->isSeparator());
    }

    // Asks through QAccessible, as a screen reader does, because the names spoken are not
    // necessarily the texts shown.
    void bankIsNamedForScreenReaders()
    {
        const QList<std::pair<QWidget *, QString>> named = {
            {wordBox(), u"Mot"_s},
            {bank(), u"Listes des mots"_s},
            {child<QPushButton>(editor, "Command1"), u"Ajouter le mot"_s},
            {child<QPushButton>(editor, "Command2"), u"Retirer le mot"_s},
        };
        for (const auto &[widget, name] : named)
            QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    }

    // The frame keeps its width as the count in its caption grows.
    void bankFrameKeepsItsWidth()
    {
        // Measured while the count is "0/35"; at "12/35" the caption is one digit longer. The
        // grid's frame is watched as well, since it would be pushed aside if the bank's frame
        // grew.
        const int width = child<QGroupBox>(editor, "Liste01")->width();
        const int gridFrameAt = child<QGroupBox>(editor, "Frame1")->x();
        for (int n = 0; n < 12; ++n)
            addWord(QStringLiteral("mot%1").arg(n));
        // Lets pending layout work happen first; otherwise the old geometry could be measured and
        // the test pass for nothing.
        QCoreApplication::processEvents();
        QCOMPARE(caption(), u"Listes des mots (12/35)"_s);
        QCOMPARE(child<QGroupBox>(editor, "Liste01")->width(), width);
        QCOMPARE(child<QGroupBox>(editor, "Frame1")->x(), gridFrameAt);
    }

    // The order is that of a dictionary: by character code "Ávila" would come after "pan", but it
    // belongs next to "agua". A word given twice is kept twice, and two spaces count as a word,
    // unlike an empty box.
    void plusTakesItsPlaceInWordOrder()
    {
        for (const QString &word : {u"pan"_qs, u"Ávila"_qs, u"agua"_qs, u"pan"_qs, u"  "_qs})
            addWord(word);
        QCOMPARE(bankWords(), (QStringList{u"  "_s, u"agua"_s, u"Ávila"_qs, u"pan"_s, u"pan"_s}));
        QCOMPARE(caption(), u"Listes des mots (5/35)"_s);
        QCOMPARE(wordBox()->text(), QString());

        addWord(QString()); // an empty box adds nothing and says nothing
        QCOMPARE(bank()->model()->rowCount(), 5);
        QVERIFY(dialogs->messages().isEmpty());
    }

    // The two sides of the limit: with 34 words one more goes in, with 35 it is refused.
    void plusStopsAtThirtyFiveWords_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("added");
        QTest::newRow("34 words") << 34 << true;
        QTest::newRow("35 words") << 35 << false;
    }
    void plusStopsAtThirtyFiveWords()
    {
        QFETCH(int, before);
        QFETCH(bool, added);
        for (int n = 0; n < before; ++n)
            addWord(QStringLiteral("mot%1").arg(n));
        addWord(u"zorro"_s);
        // The box is emptied even when the word is refused.
        QCOMPARE(wordBox()->text(), QString());
        QCOMPARE(bankWords().contains(u"zorro"_s), added);
        QCOMPARE(dialogs->messages(), added ? QStringList() : QStringList{u"Nombre de mots atteint"_s});
        // Both rows end at 35/35, the first as 34 + 1 and the second because nothing was added.
        QCOMPARE(caption(), QStringLiteral("Listes des mots (%1/35)").arg(added ? 35 : before));
    }

    void minusRemovesTheChosenWordOnly()
    {
        for (const QString &word : {u"casa"_s, u"leche"_s, u"mesa"_s})
            addWord(word);
        // No word has been chosen yet, so "-" only tells the teacher to choose one.
        click(editor, "Command2");
        QCOMPARE(dialogs->messages(), QStringList{u"Veuillez sélectionner un mot"_qs});
        QCOMPARE(bank()->model()->rowCount(), 3);

        // Forgets the first message, so that the later checks see only what the next steps cause.
        dialogs->clear();
        clickWord(1);
        QCOMPARE(wordBox()->text(), u"leche"_s); // a click copies the word for correcting
        click(editor, "Command2");
        QCOMPARE(bankWords(), (QStringList{u"casa"_s, u"mesa"_s}));
        QCOMPARE(caption(), u"Listes des mots (2/35)"_s);
        // The removed word stays in the box, ready to be corrected and added again.
        QCOMPARE(wordBox()->text(), u"leche"_s);
        QVERIFY(dialogs->messages().isEmpty());

        // The choice must not slide to a neighbouring word, or a second click on "-" would remove
        // one the teacher never picked.
        click(editor, "Command2"); // nothing is chosen any more
        QCOMPARE(dialogs->messages(), QStringList{u"Veuillez sélectionner un mot"_qs});
        QCOMPARE(bank()->model()->rowCount(), 2);
    }

    // From the keyboard as with the mouse: Enter in "Mot" is "+", the
    // arrows choose a word as a click does.
    void theBankFromTheKeyboard()
    {
        wordBox()->setFocus();
        for (const QString &word : {u"mesa"_s, u"casa"_s, u"leche"_s}) {
            QTest::keyClicks(wordBox(), word);
            QTest::keyClick(wordBox(), Qt::Key_Return);
        }
        // This also relies on the box being emptied after each Enter: otherwise the second word
        // would be typed behind the first, as "mesacasa".
        QCOMPARE(bankWords(), (QStringList{u"casa"_s, u"leche"_s, u"mesa"_s}));
        QCOMPARE(wordBox()->text(), QString());

        bank()->setFocus();
        QTest::keyClick(bank(), Qt::Key_Down);
        QTest::keyClick(bank(), Qt::Key_Down);
        // Compared with the list's current word, not a fixed one, so the test does not depend on
        // which row the first Down reaches.
        QCOMPARE(wordBox()->text(), bank()->currentIndex().data().toString());
        QTest::keyClick(bank(), Qt::Key_Up);
        QCOMPARE(wordBox()->text(), bank()->currentIndex().data().toString());
        // Kept before "-" is pressed, since the word can no longer be read from the list
        // afterwards.
        const QString chosen = wordBox()->text();
        click(editor, "Command2");
        QVERIFY(!bankWords().contains(chosen));
        QCOMPARE(wordBox()->text(), chosen);
        QVERIFY(dialogs->messages().isEmpty());
    }

    // Three kinds of break are tried, one typed into a text box, a CR LF pair and one in a
    // single-line box; each must reach the exercise as one space.
    void panelWritesTheRowBackOnOneLineEach()
    {
        clickCell(editor, 3, 2);
        QVERIFY(panelVisible());
        QCOMPARE(child<QLineEdit>(editor, "Text6")->text(), u"3"_s);
        auto *start = child<QPlainTextEdit>(editor, "text2");
        QTest::keyClicks(start, u"Bebemos"_s);
        start->insertPlainText(u"\n"_s);
        QTest::keyClicks(start, u"mucha"_s);
        child<QPlainTextEdit>(editor, "text4")->insertPlainText(u"con el\r\ndesayuno."_s);
        child<QLineEdit>(editor, "Text3")->insert(u"lait\nfrais"_s);
        child<QLineEdit>(editor, "Text5")->setText(u"leche"_s);
        click(editor, "Command3");
        QVERIFY(!panelVisible());
        // Row 3 is sentences[2]. Its texts follow the grid's columns: start of the sentence,
        // French term, end, exact answer.
        QCOMPARE(editor->exercise().sentences[2],
                 (WordMarketSentence{u"Bebemos mucha"_s, u"lait frais"_s, u"con el desayuno."_s, u"leche"_s}));

        // The panel comes back with the row; emptied fields empty the row.
        clickCell(editor, 3, 4);
        QCOMPARE(child<QLineEdit>(editor, "Text5")->text(), u"leche"_s);
        child<QPlainTextEdit>(editor, "text2")->clear();
        child<QLineEdit>(editor, "Text3")->clear();
        child<QPlainTextEdit>(editor, "text4")->clear();
        child<QLineEdit>(editor, "Text5")->clear();
        click(editor, "Command3");
        // Equal to a new exercise, so emptied fields leave no trace in the row.
        QCOMPARE(editor->exercise(), WordMarketExercise{});
    }

    void openReplacesGridAndBankAndLeavesThePanel()
    {
        // Prepares something to lose in each place: a bank word, a written row 10, and texts in
        // the panel for row 2 that are not yet in the grid.
        addWord(u"viejo"_s);
        clickCell(editor, 10, 1);
        child<QPlainTextEdit>(editor, "text2")->setPlainText(u"en curso"_s);
        click(editor, "Command3");
        clickCell(editor, 2, 1);
        child<QPlainTextEdit>(editor, "text2")->setPlainText(u"tecleado"_s);

        // 38 lines: rows 1 to 9 and half of row 10, no bank.
        const QString shortFile = dir.filePath(u"corto.TLA"_s);
        QVERIFY(writeBytes(shortFile, QByteArray("x\r\n").repeated(38)));
        // The panel's texts stay there; the work not saved goes.
        dialogs->answer(Dialogs::Answer::No);
        dialogs->answer(Dialogs::Answer::No);
        openFile(shortFile);
        // A row takes four lines, so 36 lines fill rows 1 to 9 and the last two give columns 1 and
        // 2 of row 10. Column 3 finds no line left and is empty.
        QCOMPARE(cell(9, 4), u"x"_s);
        QCOMPARE(cell(10, 2), u"x"_s);
        QCOMPARE(cell(10, 3), QString());
        QCOMPARE(cell(0, 1), u"Début de phrase"_qs);
        QCOMPARE(cell(7, 0), u"7"_s);
        QVERIFY(bankWords().isEmpty());
        QCOMPARE(caption(), u"Listes des mots (0/35)"_s);
        QVERIFY(panelVisible());
        QCOMPARE(child<QPlainTextEdit>(editor, "text2")->toPlainText(), u"tecleado"_s);
        // The panel kept its row as well as its texts, so they now go into row 2 of the exercise
        // just opened.
        click(editor, "Command3");
        QCOMPARE(cell(2, 1), u"tecleado"_s);

        // More words than "+" allows all come in, in word order.
        QByteArray bytes = QByteArray("\r\n").repeated(40);
        // The forty empty lines stand for ten rows of four texts, so the bank starts after them.
        // The words are the last digits of 37 down to 1: "0" comes from 30, 20 and 10, hence three
        // of them before the first "1" once sorted.
        for (int n = 37; n > 0; --n)
            bytes += QByteArray::number(n % 10) + "\r\n";
        const QString longFile = dir.filePath(u"largo.TLA"_s);
        QVERIFY(writeBytes(longFile, bytes));
        // One answer is enough this time: the panel has been written back, and only the unsaved
        // work is asked about.
        dialogs->answer(Dialogs::Answer::No);
        openFile(longFile);
        QCOMPARE(caption(), u"Listes des mots (37/35)"_s);
        QCOMPARE(bankWords().mid(0, 4), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"1"_s}));
        // The limit holds for "+" but not for opening a file: 37 words are kept, and one more is
        // refused.
        addWord(u"nuevo"_s);
        QCOMPARE(dialogs->messages(), QStringList{u"Nombre de mots atteint"_s});
    }

    void savedFixtureIsTheSameFileAndTheSamePageAsTheConverter()
    {
        openFile(kFixture);
        QCOMPARE(caption(), u"Listes des mots (13/35)"_s);
        const QString saved = dir.filePath(u"copia.TLA"_s);
        dialogs->answerFileName(saved);
        action(editor, "enregistrer")->trigger();
        // Opening and saving again must give back every byte, in the rows and in the bank.
        QCOMPARE(fileBytes(saved), fileBytes(kFixture));

        const QString fromEditor = dir.filePath(u"editor.HTML"_s);
        dialogs->answerFileName(fromEditor);
        click(editor, "Command5");
        const QString fromConverter = dir.filePath(u"convertidor.HTML"_s);
        // The converter reads the fixture itself while the editor converts what it loaded from it,
        // so a difference in reading shows as well as one in building the page.
        QCOMPARE(QProcess::execute(QStringLiteral(LEXIMA_CONVERTER), {u"-o"_s, fromConverter, kFixture}), 0);
        // Two empty results would compare equal, so the page must first be shown to have content.
        QVERIFY(!fileBytes(fromEditor).isEmpty());
        QCOMPARE(fileBytes(fromEditor), fileBytes(fromConverter));
    }
};

// Supplies main() with a QApplication; the moc output included below belongs to the class with
// Q_OBJECT declared in this .cpp.
QTEST_MAIN(WordMarketEditorTest)
#include "word_market_editor_test.moc"
