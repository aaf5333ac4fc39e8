// Nothing a teacher typed goes without a question: every way the exercise
// shown can go (its window closed, another file read over it, the program
// ended) asks first when it changed since it was read or saved, and every
// way the edit panel's texts can be replaced asks about them. Every editor,
// every answer.
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/KindTable.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace Qt::StringLiterals;

using namespace harness;

using Answer = Dialogs::Answer;

namespace {

// Travels through the test table as an int and is cast back in everyWayOutAsksFirst().
enum class Command { Close, WindowManagerClose, Open, Quit };

// One row per fixture, named after the file alone, for the tests that need no other variation.
void addEachFixture()
{
    QTest::addColumn<QString>("fixture");
    for (const QString &fixture : kind_table::fixtures())
        QTest::newRow(qPrintable(QFileInfo(fixture).fileName())) << fixture;
}

// The command carried out; true when it went on past the question.
bool carryOut(EditorWindow *editor, Command command)
{
    switch (command) {
    case Command::Close: return editor->close();
    case Command::WindowManagerClose: {
        // What Alt+F4 or the title bar's button sends.
        QCloseEvent event;
        // Runs the window's close handling without QWidget::close() around it, so an accepted
        // event does not hide the window here. A QCloseEvent starts out accepted: the editor has
        // to ignore it to refuse.
        QApplication::sendEvent(editor, &event);
        return event.isAccepted();
    }
    // The result is that of the whole opening, not of the question alone: it is false as well when
    // the file dialog is cancelled.
    case Command::Open: return editor->document().open();
    // Takes no editor, and nothing quits: only the question that comes before quitting is run, and
    // its result returned.
    case Command::Quit: return editorsMaySetWorkAside();
    }
    return false;
}

// Null in an editor without an edit panel. Callers rely on that, to skip a test or to know that
// typing needs no writing back.
QFrame *panelOf(EditorWindow *editor)
{
    return editor->findChild<QFrame *>(u"Frame2"_s);
}

// The first field of the panel: a two-line box in each editor.
QString firstPanelBoxText(EditorWindow *editor)
{
    // The type counts as much as the name. A Text1 that is a QLineEdit, as in an editor with a
    // word list, is passed over because only a QPlainTextEdit matches.
    for (const char *name : {"Text1", "text2"}) {
        if (auto *wide = editor->findChild<QPlainTextEdit *>(QString::fromLatin1(name)))
            return wide->toPlainText();
    }
    // Also what an empty box gives, so callers make sure there is a panel first.
    return {};
}

} // namespace

class EditorUnsavedWorkTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir dir;
    // Owns the window, so each test that creates one turns WA_DeleteOnClose off: close() must not
    // delete what this still points to.
    std::unique_ptr<EditorWindow> editor;
    QString path;
    // The copy's bytes before any change. Set by openCopyOf() only, like path; the tests on new
    // exercises use neither.
    QByteArray original;

    // Null while no window of the program is active, so show() has to come first.
    QWidget *focused() const { return QApplication::focusWidget(); }

    void show()
    {
        editor->show();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    }

    // The fixture in a folder of the test's, opened in its editor.
    void openCopyOf(const QString &fixture)
    {
        // The folder is shared by all the rows, so a copy under the same name may remain from an
        // earlier one. QFile::copy() never overwrites, hence the removal.
        path = dir.filePath(QFileInfo(fixture).fileName());
        QFile::remove(path);
        QVERIFY(QFile::copy(fixture, path));
        // A copy takes its source's permissions; from a read-only fixture it could not be saved
        // over.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        original = fileBytes(path);
        const EditorKind *kind = editorKindForPath(path);
        QVERIFY(kind);
        editor.reset(kind->create());
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(editor->document().openFile(path));
        show();
    }

    // A letter typed where the keys start (the grid's first row, the first
    // square, the text) and, in a grid, written back to its row.
    void change(char letter = 'z')
    {
        QVERIFY(focused());
        QTest::keyClick(focused(), letter);
        // Tested after the key, since the key may be what opens the panel. With the panel visible,
        // the letter is in its field only until Command3 writes it to the row.
        if (QFrame *panel = panelOf(editor.get()); panel && panel->isVisible())
            click(editor.get(), "Command3");
        QVERIFY(editor->isWindowModified());
    }

private slots:
    void init() { startDialogs(); }
    void cleanup()
    {
        editor.reset();
        checkDialogs();
    }

    void everyWayOutAsksFirst_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("answer");
        // Four commands and three answers make twelve rows for each fixture; the strings serve
        // only to name them.
        const std::pair<Command, const char *> commands[] = {{Command::Close, "close"},
                                                             {Command::WindowManagerClose, "Alt+F4"},
                                                             {Command::Open, "open"},
                                                             {Command::Quit, "quit"}};
        const std::pair<Answer, const char *> answers[] = {
            {Answer::Yes, "Enregistrer"}, {Answer::No, "Ne pas enregistrer"}, {Answer::Cancel, "Annuler"}};
        for (const QString &fixture : kind_table::fixtures()) {
            for (const auto &[command, commandName] : commands) {
                for (const auto &[answer, answerName] : answers)
                    QTest::addRow("%s, %s, %s", qPrintable(QFileInfo(fixture).fileName()), commandName, answerName)
                        << fixture << int(command) << int(answer);
            }
        }
    }
    void everyWayOutAsksFirst()
    {
        QFETCH(QString, fixture);
        QFETCH(int, command);
        QFETCH(int, answer);
        openCopyOf(fixture);
        change();
        dialogs->answer(Answer(answer));
        // "Ouvrir" reaches its file dialog only past the question. With Cancel no such dialog may
        // come, so no reply is scripted for it.
        if (Command(command) == Command::Open && Answer(answer) != Answer::Cancel)
            dialogs->cancelFileDialog();
        const bool wentOn = carryOut(editor.get(), Command(command));

        // The question must be the very first dialog, before any file dialog or message that the
        // answer leads to.
        QCOMPARE(dialogs->shown().first().kind, ScriptedDialogs::Kind::Choice);
        QCOMPARE(dialogs->shown().first().text,
                 u"Enregistrer les modifications de « %1 » ?"_s.arg(QFileInfo(path).fileName()));
        // Closing with Yes or No goes on, with Cancel it doesn't. Opening is false for all three
        // answers: Cancel stops it at the question, and the others at the cancelled file dialog.
        QCOMPARE(wentOn, Answer(answer) != Answer::Cancel && Command(command) != Command::Open);
        // Yes alone may touch the file; both No and Cancel must leave it as it was, byte for byte.
        QCOMPARE(fileBytes(path) != original, Answer(answer) == Answer::Yes);
        // After No the work is still marked modified, even in a closed window. It can be looked at
        // because the window object outlives close().
        QCOMPARE(editor->isWindowModified(), Answer(answer) != Answer::Yes);
        // Cancel must leave the question as the last dialog; after Yes or No the file dialog has
        // to follow it.
        if (Command(command) == Command::Open)
            QCOMPARE(dialogs->shown().last().kind, Answer(answer) == Answer::Cancel ? ScriptedDialogs::Kind::Choice
                                                                                    : ScriptedDialogs::Kind::OpenFile);
    }

    // Nothing is asked of an exercise as it was read, nor once saved.
    void nothingIsAskedOfWorkSaved_data() { addEachFixture(); }
    void nothingIsAskedOfWorkSaved()
    {
        QFETCH(QString, fixture);
        openCopyOf(fixture);
        QVERIFY(!editor->isWindowModified());
        // Checked before anything is typed: with only unmodified work the answer is yes at once,
        // and the empty list of questions below covers this call too.
        QVERIFY(editorsMaySetWorkAside());
        change();
        QVERIFY(editor->document().save());
        QVERIFY(!editor->isWindowModified());
        QVERIFY(editor->close());
        QVERIFY(dialogs->questions().isEmpty());
    }

    // "Enregistrer" on a new exercise names its file first; a save that
    // fails, or whose name is not given, keeps the window.
    void aNewExerciseIsSavedAsBeforeItsWindowGoes_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name"); // empty: the dialog cancelled
        QTest::addColumn<bool>("closes");
        // Three rows each: a name in the test's folder, a name in a subfolder "absent" that is not
        // created, so the save fails, and an empty name for a cancelled dialog.
        for (const QString &fixture : kind_table::fixtures()) {
            const QString extension = QFileInfo(fixture).suffix();
            const QString file = QFileInfo(fixture).fileName();
            QTest::addRow("%s, saved", qPrintable(file)) << fixture << u"nouveau."_s + extension << true;
            QTest::addRow("%s, failed", qPrintable(file)) << fixture << u"absent/nouveau."_s + extension << false;
            QTest::addRow("%s, no name", qPrintable(file)) << fixture << QString() << false;
        }
    }
    void aNewExerciseIsSavedAsBeforeItsWindowGoes()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(bool, closes);
        // The fixture only chooses the kind of editor by its path. It is never opened, so the
        // exercise has no file and the question calls it "Sans titre".
        editor.reset(editorKindForPath(fixture)->create());
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        show();
        change();
        dialogs->answer(Answer::Yes);
        dialogs->answerFileName(name.isEmpty() ? QString() : dir.filePath(name));
        QCOMPARE(editor->close(), closes);
        QCOMPARE(dialogs->shown().first().text, u"Enregistrer les modifications de « Sans titre » ?"_s);
        QCOMPARE(dialogs->shown().at(1).kind, ScriptedDialogs::Kind::SaveFile);
        // With an empty name, filePath() gives the folder itself, which exists. The second
        // condition keeps that from passing for a saved file.
        QCOMPARE(QFileInfo::exists(dir.filePath(name)) && !name.isEmpty(), closes);
        QCOMPARE(editor->isWindowModified(), !closes);
        // The slash marks the row whose save fails, the only one to warn: giving no name is the
        // teacher's choice, not an error.
        QCOMPARE(dialogs->warnings().size(), name.contains(u'/') ? 1 : 0);
    }

    // Ctrl+S on an exercise never saved is "Enregistrer sous...".
    void ctrlSNamesTheFileOfANewExercise_data() { addEachFixture(); }
    void ctrlSNamesTheFileOfANewExercise()
    {
        QFETCH(QString, fixture);
        editor.reset(editorKindForPath(fixture)->create());
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        show();
        change();
        const QString saved = dir.filePath(u"premier."_s + QFileInfo(fixture).suffix());
        // A file left by an earlier row with the same suffix would satisfy the existence check
        // below without any save.
        QFile::remove(saved);
        dialogs->answerFileName(saved);
        QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(saved));
        QVERIFY(!editor->isWindowModified());
        // Then it is "Enregistrer": no dialog.
        dialogs->clear();
        // The earlier dialogs were cleared just above, so the count below is of the second save
        // alone: one message, and no file dialog.
        change('y');
        QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs->shown().size(), 1);
        QCOMPARE(dialogs->shown().first().kind, ScriptedDialogs::Kind::Inform);
    }

    // The panel's texts, when the teacher goes to another row by arrow or
    // click, or imports questions over the grid.
    void panelTextsAreAskedAboutBeforeAnotherRow_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        const std::pair<Answer, const char *> answers[] = {
            {Answer::Yes, "Oui"}, {Answer::No, "Non"}, {Answer::Cancel, "Annuler"}};
        for (const QString &fixture : kind_table::fixtures()) {
            // Three ways and three answers make nine rows for each fixture; those the editor has
            // no panel or no import for are skipped in the test.
            for (const char *how : {"arrow", "click", "gift"}) {
                for (const auto &[answer, answerName] : answers)
                    QTest::addRow("%s, %s, %s", qPrintable(QFileInfo(fixture).fileName()), how, answerName)
                        << fixture << QString::fromLatin1(how) << int(answer);
            }
        }
    }
    void panelTextsAreAskedAboutBeforeAnotherRow()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, how);
        QFETCH(int, answer);
        openCopyOf(fixture);
        if (!panelOf(editor.get()))
            QSKIP("no edit panel");
        auto *grid = child<QTableWidget>(editor.get(), "grille01");
        QAction *gift = editor->findChild<QAction *>(u"mnuImportGift"_s);
        if (how == u"gift"_s && !gift)
            QSKIP("no GIFT import");
        // Both rows are read before anything is typed, as later checks compare the grid and the
        // panel with these texts.
        const QString row1 = cellText(editor.get(), 1, 1);
        const QString row2 = cellText(editor.get(), 2, 1);
        clickCell(editor.get(), 1, 1);
        // Not followed by Command3: the panel now differs from the grid, which is the state the
        // question is about.
        QTest::keyClicks(focused(), u" ajout"_s);
        dialogs->answer(Answer(answer));
        if (how == u"arrow"_s) {
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Down);
        } else if (how == u"click"_s) {
            clickCell(editor.get(), 2, 1);
        } else {
            // Past the question the import asks for a file. Cancelling there leaves the grid in
            // place, so row 1 can still be compared below.
            if (Answer(answer) != Answer::Cancel)
                dialogs->cancelFileDialog();
            gift->trigger();
        }
        // The whole list is compared, so a second question would fail the test. The number in the
        // text is the grid's row index, with nothing added.
        QCOMPARE(dialogs->questions(),
                 QStringList{u"La ligne 1 a des modifications qui ne sont pas dans la grille. Les y mettre ?"_s});
        // Only Yes puts the panel's text in the grid: a row reading "chat" would become "chat
        // ajout", and stay "chat" after No or Cancel.
        QCOMPARE(cellText(editor.get(), 1, 1), Answer(answer) == Answer::Yes ? row1 + u" ajout"_s : row1);
        // The cancelled import goes to no other row, so the checks on the current row don't apply
        // to it.
        if (how == u"gift"_s)
            return;
        switch (Answer(answer)) {
        case Answer::Yes:
        case Answer::No:
            // Yes and No end in the same place, on row 2 with its own text in the panel; they
            // differ only in what row 1 kept.
            QCOMPARE(grid->currentRow(), 2);
            QCOMPARE(firstPanelBoxText(editor.get()), row2);
            break;
        case Answer::Cancel:
            // Cancel must undo the move as well: the current row is 1 and the panel still holds
            // the unwritten text.
            QCOMPARE(grid->currentRow(), 1);
            QCOMPARE(firstPanelBoxText(editor.get()), row1 + u" ajout"_s);
            break;
        }
    }

    // A letter typed on a highlighted row opens it, the letter in its first
    // field; the panel's own texts are kept and the letter added to them.
    void typingOnARowOpensItWithTheLetter_data() { addEachFixture(); }
    void typingOnARowOpensItWithTheLetter()
    {
        QFETCH(QString, fixture);
        openCopyOf(fixture);
        if (!panelOf(editor.get()))
            QSKIP("no edit panel");
        auto *grid = child<QTableWidget>(editor.get(), "grille01");
        grid->setCurrentCell(3, 1);
        grid->setFocus();
        QTest::keyClick(grid, 'Q');
        // Typed where the focus is now, not into the grid: the first letter must have moved it to
        // the panel. "Q" then "uoi" gives exactly "Quoi" only if that first letter was neither
        // lost nor doubled.
        QTest::keyClicks(focused(), u"uoi"_s);
        QVERIFY(panelOf(editor.get())->isVisible());
        QCOMPARE(firstPanelBoxText(editor.get()), u"Quoi"_s);
        grid->setFocus();
        // The grid has the focus again, but the row is already open with unwritten text. Opening
        // it afresh would lose "Quoi"; the character has to be added at its end.
        QTest::keyClick(grid, '?');
        QCOMPARE(firstPanelBoxText(editor.get()), u"Quoi?"_s);
        click(editor.get(), "Command3");
        QCOMPARE(cellText(editor.get(), 3, 1), u"Quoi?"_s);
    }
};

QTEST_MAIN(EditorUnsavedWorkTest)
#include "editor_unsaved_work_test.moc"
