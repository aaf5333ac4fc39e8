/*
 * Drives a word path editor window by mouse, keyboard and menu, then compares what its squares,
 * clue boxes and saved files hold. Controls are found by object name, and results are read from
 * the widgets, from the exercise the editor gives back or from the bytes on disk. Dialog answers
 * are scripted, so they have to be queued before the action that asks for them. Every test gets a
 * new window from init() and loses it in cleanup(), but the temporary folder is shared.
 */
#include "gui/exercises/word_path/WordPathEditor.h"
#include "tests/support/EditorHarness.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace harness;

namespace {

const QString kFixture = QStringLiteral(LEXIMA_FIXTURES "/word_path/maison.TLC");

} // namespace

// QTest runs the slots on one object, so files written to dir outlast the test that made them; the
// tests therefore use different file names.
class WordPathEditorTest : public EditorTest<WordPathEditor>
{
    Q_OBJECT

    QTemporaryDir dir;

    // The squares are numbered row by row from 0 to 99, ten to a row, so square(57) is "Text1_57",
    // the eighth square of the sixth row.
    QLineEdit *square(int k) const { return child<QLineEdit>(editor, qPrintable(QStringLiteral("Text1_%1").arg(k))); }
    QPlainTextEdit *clueBox(const char *name) const { return child<QPlainTextEdit>(editor, name); }
    int focusedSquare() const
    {
        // No focus at all and focus on another control, such as a clue box, both give -1, which no
        // square has as its index.
        QWidget *focused = QApplication::focusWidget();
        return focused && focused->objectName().startsWith(u"Text1_"_s) ? focused->property("index").toInt() : -1;
    }
    // Each character goes where the focus is, as from a keyboard.
    static void type(const QString &text)
    {
        // The focus widget is asked for again at each character, because a square may pass the
        // focus on after taking one. The key code is unknown on purpose: the character travels in
        // the event's text.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), {});
    }
    void openFile(const QString &path)
    {
        dialogs->answerFileName(path);
        action(editor, "ouvrir")->trigger();
    }

private slots:
    void init()
    {
        openEditor();
        editor->activateWindow();
        // type() and focusedSquare() depend on QApplication::focusWidget(), which is null while no
        // window of the application is active.
        QVERIFY(QTest::qWaitForWindowActive(editor));
    }
    void cleanup() { closeEditor(); }

    void startsEmptyWithItsCaptionsAndAccessKeys()
    {
        QCOMPARE(editor->objectName(), u"frmsentier"_s);
        // windowTitle() returns the "[*]" as it was set; Qt shows an asterisk in its place when
        // the window is marked as modified.
        QCOMPARE(editor->windowTitle(), u"Tavrona Lexima - Mercavia, Mots sur sentier[*]"_s);
        QCOMPARE(editor->exercise(), WordPathExercise{});
        QVERIFY(!action(editor, "enregistrement")->isEnabled());
        QCOMPARE(editor->document().path(), QString());

        QCOMPARE(child<QGroupBox>(editor, "Frame3")->title(), u"Grille:"_s);
        QCOMPARE(child<QGroupBox>(editor, "Frame1")->title(), u"Horizontalement : "_s);
        QCOMPARE(child<QGroupBox>(editor, "Frame2")->title(), u"Verticalement :"_s);
        QVERIFY(child<QGroupBox>(editor, "Frame1")->isAncestorOf(clueBox("horizontal")));
        QVERIFY(child<QGroupBox>(editor, "Frame2")->isAncestorOf(clueBox("vertical")));
        // Labels 0 to 9 carry the row letters and 10 to 19 the column numbers, so label 19 reads
        // 19 - 9 = 10.
        QCOMPARE(child<QLabel>(editor, "Label1_0")->text(), u"A"_s);
        QCOMPARE(child<QLabel>(editor, "Label1_9")->text(), u"J"_s);
        QCOMPARE(child<QLabel>(editor, "Label1_10")->text(), u"1"_s);
        QCOMPARE(child<QLabel>(editor, "Label1_19")->property("index").toInt(), 19);
        QCOMPARE(child<QLabel>(editor, "Label1_19")->text(), u"10"_s);

        // Two names are easy to confuse: "enregistrement" saves in place, while "Enregistrer" asks
        // for a file name. The ampersand marks the access key and is part of the text compared.
        const QList<std::pair<const char *, QString>> items = {
            {"ouvrir", u"E&diter un exercice"_s},
            {"enregistrement", u"&Enregistrer"_s},
            {"Enregistrer", u"E&nregistrer sous..."_s},
            {"creationhtml", u"&Conversion HTML"_s},
            {"fermer", u"&Fermer"_s},
            {"about", u"&A propos de..."_s},
        };
        for (const auto &[name, caption] : items)
            QCOMPARE(action(editor, name)->text(), caption);
        QCOMPARE(child<QMenu>(editor, "fichier")->title(), u"&Fichier"_s);
        QCOMPARE(child<QMenu>(editor, "Aide")->title(), u"&Aide"_s);
    }

    void hundredSquaresByIndex()
    {
        for (int k = 0; k < WordPathExercise::kCellCount; ++k) {
            QCOMPARE(square(k)->property("index").toInt(), k);
            QCOMPARE(square(k)->maxLength(), 1);
        }
        const QRect a1 = square(0)->geometry();
        // QRect::topRight() is the last pixel inside the rectangle, so a touching neighbour begins
        // one pixel further: a square 20 wide at x = 0 ends at 19 and the next starts at 20. The
        // same holds downwards for bottomLeft().
        QCOMPARE(square(1)->geometry().topLeft(), a1.topRight() + QPoint(1, 0));
        QCOMPARE(square(10)->geometry().topLeft(), a1.bottomLeft() + QPoint(0, 1));
        QCOMPARE(square(9)->geometry().top(), a1.top());
        QCOMPARE(square(90)->geometry().left(), a1.left());
        QVERIFY(square(99)->geometry().left() > square(98)->geometry().left());
        QVERIFY(square(99)->geometry().top() > square(89)->geometry().top());
    }

    void typingMovesOnOneCharacterASquare()
    {
        QTest::mouseClick(square(0), Qt::LeftButton);
        type(u"MAé"_qs);
        QCOMPARE(square(0)->text(), u"M"_s);
        QCOMPARE(square(1)->text(), u"A"_s);
        QCOMPARE(square(2)->text(), u"é"_qs);
        QCOMPARE(focusedSquare(), 3);

        // Backspace in an empty square goes back; once more erases there.
        QTest::keyClick(square(3), Qt::Key_Backspace);
        QCOMPARE(focusedSquare(), 2);
        QTest::keyClick(square(2), Qt::Key_Backspace);
        QCOMPARE(square(2)->text(), QString());
        QCOMPARE(focusedSquare(), 2);

        // A full square takes the new character in place of its letter.
        QTest::mouseClick(square(0), Qt::LeftButton);
        type(u"N"_s);
        QCOMPARE(square(0)->text(), u"N"_s);
        QCOMPARE(square(1)->text(), u"A"_s);
        QCOMPARE(focusedSquare(), 1);

        // A refused character stays out, leaves a letter alone, and the
        // focus stays.
        type(u"Ω"_qs);
        QCOMPARE(square(1)->text(), u"A"_s);
        QCOMPARE(focusedSquare(), 1);
        QTest::keyClick(square(1), Qt::Key_Right);
        type(u"Ω"_qs);
        QCOMPARE(square(2)->text(), QString());
        QCOMPARE(square(2)->property("refusedCharacter").toString(), u"Ω"_qs);
        QCOMPARE(focusedSquare(), 2);

        // Down adds one row, 2 + 10 = 12; two steps left then reach 10, the first square of that
        // row.
        QTest::keyClick(square(2), Qt::Key_Down);
        QCOMPARE(focusedSquare(), 12);
        QTest::keyClick(square(12), Qt::Key_Left);
        QTest::keyClick(square(11), Qt::Key_Left);
        QCOMPARE(focusedSquare(), 10);
        // Column A is the edge: Left does not wrap to the row above.
        QTest::keyClick(square(10), Qt::Key_Left);
        QCOMPARE(focusedSquare(), 10);
        QTest::keyClick(square(10), Qt::Key_Up);
        QCOMPARE(focusedSquare(), 0);

        QTest::mouseClick(square(99), Qt::LeftButton);
        // The last square has no follower, so it takes the letter and keeps the focus.
        type(u"Z"_s);
        QCOMPARE(square(99)->text(), u"Z"_s);
        QCOMPARE(focusedSquare(), 99);
        QCOMPARE(editor->exercise().cell(99), u"Z"_s);
    }

    void squaresAndCluesAreNamedForScreenReaders()
    {
        // The name is the row letter and then the column number: for index 57, 57 / 10 = 5 gives
        // the sixth letter, F, and 57 % 10 + 1 gives 8.
        const QList<std::pair<QWidget *, QString>> named = {
            {square(0), u"A1"_s},
            {square(9), u"A10"_s},
            {square(10), u"B1"_s},
            {square(57), u"F8"_s},
            {square(99), u"J10"_s},
            {clueBox("horizontal"), u"Horizontalement"_s},
            {clueBox("vertical"), u"Verticalement"_s},
        };
        for (const auto &[widget, name] : named)
            QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    }

    void clueBoxesKeepLinesWithCrLf()
    {
        clueBox("horizontal")->setFocus();
        type(u"A1 : Maison."_s);
        QTest::keyClick(clueBox("horizontal"), Qt::Key_Return);
        type(u"E1 : L'été€Ω"_qs);
        QCOMPARE(editor->exercise().horizontalClues(), u"A1 : Maison.\r\nE1 : L'été€"_qs);
        QCOMPARE(editor->exercise().verticalClues(), QString());
    }

    void openShowsTheFileAndSaveWritesItBack()
    {
        QTest::keyClicks(square(99), u"x"_s);
        QTest::keyClicks(clueBox("vertical"), u"ancien"_s);
        // The typing above has changed the exercise, so opening first asks whether to save it, and
        // No lets the file replace it. This answer has to be queued ahead of the file name that
        // openFile() adds.
        dialogs->answer(Dialogs::Answer::No);
        openFile(kFixture);
        QCOMPARE(dialogs->shown().first().text, u"Enregistrer les modifications de « Sans titre » ?"_qs);
        QCOMPARE(dialogs->shown().at(1).text, u"Fichiers exercices (*.TLC)|*.TLC"_s);
        QCOMPARE(square(0)->text(), u"M"_s);
        QCOMPARE(square(40)->text(), u"L"_s);
        QCOMPARE(square(41)->text(), u"'"_s);
        QCOMPARE(square(42)->text(), u"É"_qs);
        QCOMPARE(square(60)->text(), u"p"_s);
        QCOMPARE(square(99)->text(), QString());
        // QPlainTextEdit gives its lines with "\n", while the exercise and the file hold "\r\n".
        QCOMPARE(clueBox("horizontal")->toPlainText(),
                 u"A1 : On y habite.\nE1 : La saison chaude, avec l'article.\nG1 : On le mange au petit déjeuner."_qs);
        QVERIFY(clueBox("vertical")->toPlainText().endsWith(u"<i>sentir</i>.\n"_s));
        QCOMPARE(editor->document().path(), kFixture);
        QVERIFY(action(editor, "enregistrement")->isEnabled());

        // Saving under a new name moves the document to the copy, so the later save in place
        // changes the copy and not the fixture.
        const QString copy = dir.filePath(u"copie.TLC"_s);
        dialogs->answerFileName(copy);
        action(editor, "Enregistrer")->trigger();
        QCOMPARE(dialogs->messages(),
                 QStringList{u"L'enregistrement est terminé.\n"_qs + QDir::toNativeSeparators(copy)});
        QCOMPARE(fileBytes(copy), fileBytes(kFixture));

        // Command4 now saves in place, without a dialog.
        dialogs->clear();
        QTest::keyClicks(square(99), u"Z"_s);
        click(editor, "Command4");
        QCOMPARE(dialogs->shown().size(), 1);
        QVERIFY(fileBytes(copy).contains("\r\nZ\r\nA1 : On y habite.\r\n"));
    }

    void openEmptiesWhatTheFileDoesNotFill()
    {
        const QString path = dir.filePath(u"court.TLC"_s);
        // Two lines and no final line break: the file has nothing for squares 2 to 99 or the clue
        // boxes, so what was typed there must be gone after opening.
        QVERIFY(writeBytes(path, "A\r\nB"));
        QTest::keyClicks(square(50), u"x"_s);
        QTest::keyClicks(clueBox("horizontal"), u"h"_s);
        QTest::keyClicks(clueBox("vertical"), u"v"_s);
        dialogs->answer(Dialogs::Answer::No);
        openFile(path);
        WordPathExercise expected;
        expected.setCell(0, u"A"_s);
        expected.setCell(1, u"B"_s);
        QCOMPARE(editor->exercise(), expected);

        dialogs->cancelFileDialog();
        action(editor, "ouvrir")->trigger();
        QCOMPARE(editor->exercise(), expected);
    }

    void newExerciseSavesAs103Lines()
    {
        const QString path = dir.filePath(u"vide.TLC"_s);
        dialogs->answerFileName(path);
        click(editor, "Command4");
        // The 101 empty lines are the 100 squares and the empty horizontal clues; the fixed line
        // and one more empty line make 101 + 1 + 1 = 103.
        QCOMPARE(fileBytes(path), QByteArray("\r\n").repeated(101) + "azertyuiopqsdfghjklmverticalwxcvbn\r\n\r\n");
        QCOMPARE(editor->document().path(), path);
    }

    void editorPageEqualsConverterPage()
    {
        openFile(kFixture);
        const QString fromEditor = dir.filePath(u"editeur.HTML"_s);
        dialogs->answerFileName(fromEditor);
        click(editor, "Command5");
        QCOMPARE(dialogs->messages(), QStringList{u"La conversion est terminée."_qs});

        const QString fromConverter = dir.filePath(u"convertisseur.HTML"_s);
        // execute() waits for the converter to end and returns its exit code, or a negative value
        // when it could not start or crashed.
        QCOMPARE(QProcess::execute(QStringLiteral(LEXIMA_CONVERTER), {u"-o"_s, fromConverter, kFixture}), 0);
        // Two empty results would compare equal, so the comparison alone could pass with no page
        // written.
        QVERIFY(!fileBytes(fromEditor).isEmpty());
        QCOMPARE(fileBytes(fromEditor), fileBytes(fromConverter));
    }
};

QTEST_MAIN(WordPathEditorTest)
#include "word_path_editor_test.moc"
