/*
 * Drives the multiple choice editor through its cells, panel fields, buttons and menu actions,
 * then checks the grid, the dialogs shown and the bytes written to disk. A row goes in by a click
 * on a cell, which opens the panel, then the fields, then Command3, which checks the row and
 * copies it to the grid. Answers for dialogs are queued before the click or trigger that uses
 * them, in the order in which the dialogs come up. Opening, saving and conversion are checked on
 * failure and refusal too, where grid, document path and existing files must stay as they were.
 */
#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"
#include "tests/support/EditorHarness.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace harness;

namespace {

const QString kTlbFilter = QStringLiteral("Fichiers exercices (*.TLB)|*.TLB");
// And the file's name, so the teacher knows where it went.
QString saved(const QString &path)
{
    // Messages show the path with the platform's separators while the tests keep Qt's slashes: on
    // Windows C:/t/vide.TLB is expected as C:\t\vide.TLB.
    return QStringLiteral("L'enregistrement est terminé.\n") + QDir::toNativeSeparators(path);
}

} // namespace

// Qt Test calls init and cleanup around each test function and each row of a data table, so no
// test can rely on rows or files left by another.
class MultipleChoiceEditorTest : public EditorTest<MultipleChoiceEditor>
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tempDir;

    // Row 0 holds the captions and column 0 the row numbers. Exercise rows therefore count from 1,
    // and a row's fields run from column 1, the question, through 2, the exact answer, to 5, the
    // third choice.
    QString cell(int row, int column) const { return cellText(editor, row, column); }
    // Replaces the panel's texts without writing them to the grid, which leaves a row pending
    // until Command3. The list must hold at least three choices, as indexes 0 to 2 are read.
    void fillPanel(const QString &question, const QString &answer, const QStringList &choices)
    {
        child<QPlainTextEdit>(editor, "Text1")->setPlainText(question);
        child<QLineEdit>(editor, "Text2")->setText(answer);
        // The choices' fields follow the answer's: n = 0 fills Text3 and n = 2 fills Text5.
        for (int n = 0; n < 3; ++n)
            child<QLineEdit>(editor, qPrintable(QString(u"Text%1"_s).arg(n + 3)))->setText(choices[n]);
    }
    // Checks nothing itself: a row whose answer is not among its choices would be refused and stay
    // out of the grid, so callers pass an answer equal to one of them.
    void writeRow(int row, const QString &question, const QString &answer, const QStringList &choices)
    {
        clickCell(editor, row, 1);
        fillPanel(question, answer, choices);
        click(editor, "Command3");
    }
    // Qt reports a child as visible only while its window is shown too, so this needs an open
    // editor.
    bool panelVisible() const { return child<QFrame>(editor, "Frame2")->isVisible(); }

private slots:
    void init()
    {
        // Replacing the folder deletes the previous one with its files, so two tests can both use
        // vide.TLB.
        tempDir = std::make_unique<QTemporaryDir>();
        openEditor();
    }
    // Runs even when a failed check has ended the test early.
    void cleanup() { closeEditor(); }

    void startsEmptyWithCaptionsAndSaveDisabled()
    {
        QCOMPARE(editor->objectName(), u"frmchoixmultiple"_s);
        // Qt's placeholder for the modified mark; windowTitle() returns it unreplaced, whatever
        // the window's state.
        QCOMPARE(editor->windowTitle(), u"Tavrona Lexima - Choix multiple[*]"_s);
        QVERIFY(!editor->isWindowModified());
        QVERIFY(!panelVisible());
        // Saving in place needs a path, so the action is off as long as the document has none.
        QVERIFY(!action(editor, "enregistrement")->isEnabled());
        QCOMPARE(editor->document().path(), QString());
        const QStringList captions = {u"Numéro"_qs, u"Question"_s, u"Réponse exacte"_qs,
                                      u"Choix 1"_s, u"Choix 2"_s,  u"Choix 3"_s};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(cell(0, c), captions[c]);
        QCOMPARE(cell(10, 0), u"10"_s);
        QCOMPARE(editor->exercise(), MultipleChoiceExercise{});
        QCOMPARE(action(editor, "ouvrir")->text(), u"Editer un exercice"_s);
        QCOMPARE(action(editor, "Enregistrer")->text(), u"Enregistrer sous..."_s);
        QCOMPARE(action(editor, "creationhtml")->text(), u"Conversion HTML"_s);
        QCOMPARE(action(editor, "fermer")->text(), u"&Fermer"_s);
        QCOMPARE(action(editor, "about")->text(), u"&A propos de..."_s);
    }

    // A refusal has a second line only when the answer differs from a choice by no more than
    // capitals or spaces; "Lyon" gets the first line alone. Spaces at either end of a quoted text
    // are shown as U+2420, those between words are left as they are.
    void exactAnswerMustBeOneOfTheChoices_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        const QStringList cities{u"Paris"_s, u"Rome"_s, u"Berne"_s};
        const QString notAChoice = u"La réponse exacte ne se trouve pas dans la liste des choix!"_qs;
        QTest::newRow("case counts")
            << u"Paris"_s << QStringList{u"paris"_s, u"Rome"_s, u"Berne"_s}
            << notAChoice + u"\nLa réponse exacte « Paris » diffère du choix « paris » par les majuscules."_qs;
        QTest::newRow("trailing space counts")
            << u"Paris "_s << cities
            << notAChoice + u"\nLa réponse exacte « Paris\u2420 » diffère du choix « Paris » par une espace finale."_qs;
        // Two differences at once are joined in one message, and the choice named is the second,
        // so the comparison must not stop at the first.
        QTest::newRow("spaces at the start and capitals, second choice")
            << u"  rome"_s << cities
            << notAChoice
                   + u"\nLa réponse exacte « \u2420\u2420rome » diffère du choix « Rome » par des espaces au début et les majuscules."_qs;
        // Here the extra space is the choice's, and a no-break space is shown and described like
        // an ordinary one.
        QTest::newRow("a no-break space at the end of the choice")
            << u"Berne"_s << QStringList{u"Paris"_s, u"Rome"_s, u"Berne\u00a0"_s}
            << notAChoice + u"\nLa réponse exacte « Berne » diffère du choix « Berne\u2420 » par une espace finale."_qs;
        QTest::newRow("two spaces between the words")
            << u"New  York"_s << QStringList{u"New York"_s, u"Rome"_s, u"Berne"_s}
            << notAChoice
                   + u"\nLa réponse exacte « New  York » diffère du choix « New York » par des espaces entre les mots."_qs;
        QTest::newRow("another word") << u"Lyon"_s << cities << notAChoice;
        QTest::newRow("third choice only") << u"Berne"_s << cities << QString();
        QTest::newRow("first choice") << u"Paris"_s << cities << QString();
        // An empty answer equals an empty choice, so a blank row passes the check.
        QTest::newRow("all empty") << u""_s << QStringList{u""_s, u""_s, u""_s} << QString();
    }
    void exactAnswerMustBeOneOfTheChoices()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, choices);
        QFETCH(QString, refusal);
        clickCell(editor, 3, 2);
        QVERIFY(panelVisible());
        QCOMPARE(child<QLineEdit>(editor, "Text6")->text(), u"3"_s);
        fillPanel(u"Capitale ?"_s, answer, choices);
        click(editor, "Command3");
        if (refusal.isEmpty()) {
            QVERIFY(dialogs->messages().isEmpty());
            QVERIFY(!panelVisible());
            QCOMPARE(cell(3, 2), answer);
            QCOMPARE(cell(3, 5), choices[2]);
        } else {
            // Comparing the whole list also proves that no second message came up.
            QCOMPARE(dialogs->messages(), QStringList{refusal});
            QVERIFY(panelVisible());
            // The question was fine by itself, but a refusal holds back the whole row.
            QCOMPARE(cell(3, 1), QString());
            QCOMPARE(child<QLineEdit>(editor, "Text2")->text(), answer);
        }
    }

    // Yes writes the row back with its check: a refused row stops the
    // command, the panel kept as typed.
    void refusedUnwrittenRowStopsTheCommand()
    {
        clickCell(editor, 2, 1);
        fillPanel(u"Capitale ?"_s, u"Lyon"_s, {u"Paris"_s, u"Rome"_s, u"Berne"_s});
        dialogs->answer(Dialogs::Answer::Yes);
        click(editor, "Command5");
        QCOMPARE(dialogs->messages(), QStringList{u"La réponse exacte ne se trouve pas dans la liste des choix!"_qs});
        // The question answered Yes and the refusal make two; messages() holds only the refusal,
        // and a file dialog would be the third.
        QCOMPARE(dialogs->shown().size(), 2); // no file dialog
        QVERIFY(panelVisible());
        QCOMPARE(cell(2, 1), QString());
    }

    void clickFillsPanelAndWritesBackUnchanged()
    {
        writeRow(4, u"Q4"_s, u"b"_s, {u"a"_s, u"b"_s, u"c"_s});
        const MultipleChoiceExercise before = editor->exercise();
        // A click on the last column still loads the whole row, so Text4 gets the second choice.
        clickCell(editor, 4, 5);
        QCOMPARE(child<QPlainTextEdit>(editor, "Text1")->toPlainText(), u"Q4"_s);
        QCOMPARE(child<QLineEdit>(editor, "Text4")->text(), u"b"_s);
        click(editor, "Command3");
        // The whole exercise is compared, so writing back must not touch other rows either.
        QCOMPARE(editor->exercise(), before);
        QVERIFY(!panelVisible());
    }

    void questionStaysOnOneLineAndRefusesForeignCharacters()
    {
        clickCell(editor, 1, 1);
        auto *question = child<QPlainTextEdit>(editor, "Text1");
        question->setPlainText(QString());
        QTest::keyClicks(question, u"ab"_s);
        question->insertPlainText(u"\n"_s); // pasted: Enter goes on to the next field
        QTest::keyClicks(question, u"c"_s);
        question->insertPlainText(u"dΩe"_qs);
        // The line break became the space after "ab", and "dΩe" lost only its Ω.
        QCOMPARE(question->toPlainText(), u"ab cde"_s);
        QCOMPARE(question->property("refusedCharacter").toString(), u"Ω"_qs);
        auto *answer = child<QLineEdit>(editor, "Text2");
        // Windows-1252 has € but not Ω, so one stays and the other is dropped.
        answer->insert(u"x€Ωy"_qs);
        QCOMPARE(answer->text(), u"x€y"_qs);

        // A refused character typed mid-text leaves the cursor where it was.
        answer->setCursorPosition(1);
        // Ω has no ASCII key, so the event carries it as text under an unknown key.
        QTest::sendKeyEvent(QTest::Click, answer, Qt::Key_unknown, u"Ω"_qs, {});
        QCOMPARE(answer->text(), u"x€y"_qs);
        QCOMPARE(answer->cursorPosition(), 1);
        // The next letter shows the real insertion point: z lands at position 1, between x and €.
        QTest::keyClicks(answer, u"z"_s);
        QCOMPARE(answer->text(), u"xz€y"_qs);
    }

    void saveButtonSavesAsThenSavesInPlace()
    {
        const QString path = tempDir->filePath(u"vide.TLB"_s);
        dialogs->answerFileName(path);
        click(editor, "Command4");
        QCOMPARE(dialogs->shown().first().text, kTlbFilter);
        // An empty exercise still writes each field as a line: ten rows of five fields give 50
        // line ends.
        QCOMPARE(fileBytes(path), QByteArray("\r\n").repeated(50));
        QCOMPARE(dialogs->messages(), QStringList{saved(path)});
        QCOMPARE(editor->document().path(), path);
        QVERIFY(action(editor, "enregistrement")->isEnabled());

        // Forgets the first save's dialogs, so the counts below concern the second alone.
        dialogs->clear();
        writeRow(1, u"Q"_s, u"a"_s, {u"a"_s, u"b"_s, u"c"_s});
        click(editor, "Command4");
        QCOMPARE(dialogs->messages(), QStringList{saved(path)});
        QCOMPARE(dialogs->shown().size(), 1); // no dialog, no question
        // The order in the file is question, exact answer, then the three choices; "a" comes twice
        // because the answer repeats the first choice.
        QVERIFY(fileBytes(path).startsWith("Q\r\na\r\na\r\nb\r\nc\r\n"));
    }

    void saveAsOverExistingFileAsksFirst()
    {
        const QString path = tempDir->filePath(u"existant.TLB"_s);
        QVERIFY(writeBytes(path, "ancien"));
        dialogs->answerFileName(path);
        dialogs->answerNo();
        action(editor, "Enregistrer")->trigger();
        // Entry 0 is the file dialog, entry 1 the question about replacing.
        QCOMPARE(dialogs->shown().at(1).title, u"Fichier existant"_s);
        QCOMPARE(dialogs->shown().at(1).text, path + u" existe.\r\nDésirez-vous l'écraser?"_qs);
        QCOMPARE(fileBytes(path), QByteArray("ancien"));
        QCOMPARE(editor->document().path(), QString());
        QVERIFY(!action(editor, "enregistrement")->isEnabled());

        dialogs->answerFileName(path);
        dialogs->answerYes();
        action(editor, "Enregistrer")->trigger();
        // 50 empty lines of two bytes each: nothing of the old text remains.
        QCOMPARE(fileBytes(path).size(), 100);
        QCOMPARE(editor->document().path(), path);
    }

    void cancelledDialogsChangeNothing()
    {
        dialogs->cancelFileDialog();
        action(editor, "Enregistrer")->trigger();
        dialogs->cancelFileDialog();
        action(editor, "ouvrir")->trigger();
        QVERIFY(dialogs->messages().isEmpty());
        QCOMPARE(editor->document().path(), QString());
        QVERIFY(QDir(tempDir->path()).isEmpty());
    }

    void openReplacesGridAndLeavesPanelAlone()
    {
        const QString path = tempDir->filePath(u"trois.TLB"_s);
        // Three lines, the last without a line end: question, answer and first choice of row 1.
        // The fields the file lacks must come out empty.
        QVERIFY(writeBytes(path, "Question\r\nrep\r\nrep"));
        writeRow(5, u"ancienne"_s, u"x"_s, {u"x"_s, u"y"_s, u"z"_s});
        clickCell(editor, 2, 1);
        fillPanel(u"en cours"_s, u"p"_s, {u"p"_s, u"q"_s, u"r"_s});

        // The panel's texts stay out of the grid, the work not saved goes.
        dialogs->answer(Dialogs::Answer::No);
        dialogs->answer(Dialogs::Answer::No);
        dialogs->answerFileName(path);
        action(editor, "ouvrir")->trigger();
        QCOMPARE(cell(1, 1), u"Question"_s);
        QCOMPARE(cell(1, 3), u"rep"_s);
        QCOMPARE(cell(5, 1), QString());
        QCOMPARE(cell(0, 1), u"Question"_s);
        QCOMPARE(editor->document().path(), path);
        QVERIFY(action(editor, "enregistrement")->isEnabled());
        QVERIFY(panelVisible());
        QCOMPARE(child<QPlainTextEdit>(editor, "Text1")->toPlainText(), u"en cours"_s);

        // The panel still belongs to row 2 after the opening, so its texts go there in the new
        // grid.
        click(editor, "Command3");
        QCOMPARE(cell(2, 1), u"en cours"_s);

        // One answer is enough now: the panel's row is written, and only the unsaved grid is left
        // to ask about.
        dialogs->answer(Dialogs::Answer::No);
        dialogs->cancelFileDialog();
        action(editor, "ouvrir")->trigger();
        QCOMPARE(cell(2, 1), u"en cours"_s);
    }

    void emptyFileOpensAsEmptyExercise()
    {
        const QString path = tempDir->filePath(u"vide.TLB"_s);
        QVERIFY(writeBytes(path, ""));
        // Gives the grid something to lose, or an opening that did nothing would pass too.
        writeRow(1, u"Q"_s, u"a"_s, {u"a"_s, u"b"_s, u"c"_s});
        dialogs->answer(Dialogs::Answer::No);
        dialogs->answerFileName(path);
        action(editor, "ouvrir")->trigger();
        QCOMPARE(editor->exercise(), MultipleChoiceExercise{});
        QCOMPARE(editor->document().path(), path);
        QVERIFY(action(editor, "enregistrement")->isEnabled());
    }

    void failedSaveKeepsOldFileAndDocument()
    {
        const QString path = tempDir->filePath(u"garde.TLB"_s);
        dialogs->answerFileName(path);
        action(editor, "Enregistrer")->trigger();
        // Hides the function saved() for the rest of this test.
        const QByteArray saved = fileBytes(path);

        dialogs->clear();
        const QString missing = tempDir->filePath(u"absent/dossier.TLB"_s);
        dialogs->answerFileName(missing);
        // Makes the exercise differ from the file, so a write to the old path by mistake would
        // show in its bytes.
        writeRow(1, u"Q"_s, u"a"_s, {u"a"_s, u"b"_s, u"c"_s});
        action(editor, "Enregistrer")->trigger();
        QCOMPARE(dialogs->warnings().size(), 1);
        QVERIFY(dialogs->warnings().first().contains(QDir::toNativeSeparators(missing)));
        QCOMPARE(editor->document().path(), path);
        QCOMPARE(fileBytes(path), saved);

        dialogs->clear();
        // The folder exists, so the question about replacing comes first and needs its Yes before
        // the save can fail.
        dialogs->answerFileName(tempDir->path()); // a folder
        dialogs->answerYes();
        action(editor, "Enregistrer")->trigger();
        QCOMPARE(dialogs->warnings().size(), 1);
        QCOMPARE(editor->document().path(), path);
    }

    void failedOpenChangesNothing()
    {
        writeRow(1, u"Q"_s, u"a"_s, {u"a"_s, u"b"_s, u"c"_s});
        const MultipleChoiceExercise before = editor->exercise();
        const QString missing = tempDir->filePath(u"disparu.TLB"_s);
        // No gives up the unsaved row, yet the row must survive when the file cannot be read: the
        // grid may be replaced only after a successful reading.
        dialogs->answer(Dialogs::Answer::No);
        dialogs->answerFileName(missing);
        action(editor, "ouvrir")->trigger();
        QCOMPARE(dialogs->warnings().size(), 1);
        QVERIFY(dialogs->warnings().first().contains(QDir::toNativeSeparators(missing)));
        QCOMPARE(editor->exercise(), before);
        QCOMPARE(editor->document().path(), QString());
        QVERIFY(!action(editor, "enregistrement")->isEnabled());
    }

    void conversionRemembersPageNameAndAsksBeforeReplacing()
    {
        const QString page = tempDir->filePath(u"page.HTML"_s);
        dialogs->answerFileName(page);
        click(editor, "Command5");
        QCOMPARE(dialogs->shown().at(0).text, u"Fichiers HTML (*.HTML)|*.HTML"_s);
        QCOMPARE(dialogs->shown().at(0).initialName, QString());
        QCOMPARE(dialogs->messages(), QStringList{u"La conversion est terminée."_qs});
        QVERIFY(fileBytes(page).endsWith("</body></html>\r\n"));

        dialogs->clear();
        dialogs->answerFileName(page);
        dialogs->answerNo();
        action(editor, "creationhtml")->trigger();
        QCOMPARE(dialogs->shown().at(0).initialName, page);
        QCOMPARE(dialogs->shown().at(1).title, u"Fichier existant"_s);
        QVERIFY(dialogs->messages().isEmpty());
        // Refusing to replace the page does not make the editor forget its name.
        QCOMPARE(editor->exportPath(exports::Id::ClassicPage), page);
        // Converting touches neither the exercise file nor its state.
        QCOMPARE(editor->document().path(), QString());
    }

    void editorPageEqualsConverterPage()
    {
        const QString exercise = QStringLiteral(LEXIMA_FIXTURES "/multiple_choice/capitales.TLB");
        dialogs->answerFileName(exercise);
        action(editor, "ouvrir")->trigger();
        const QString fromEditor = tempDir->filePath(u"editeur.HTML"_s);
        dialogs->answerFileName(fromEditor);
        click(editor, "Command5");

        const QString fromConverter = tempDir->filePath(u"convertisseur.HTML"_s);
        // Waits for the converter to end; a program that cannot start or that crashes gives a
        // negative code, not 0.
        QCOMPARE(QProcess::execute(QStringLiteral(LEXIMA_CONVERTER), {u"-o"_s, fromConverter, exercise}), 0);
        // Two empty results would compare equal below.
        QVERIFY(!fileBytes(fromEditor).isEmpty());
        QCOMPARE(fileBytes(fromEditor), fileBytes(fromConverter));
    }
};

// Creates the QApplication that widgets need. The .moc include after it is required because a
// class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(MultipleChoiceEditorTest)
#include "multiple_choice_editor_test.moc"
