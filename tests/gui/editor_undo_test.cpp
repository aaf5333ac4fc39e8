// "Annuler" and "Rétablir" over every kind of change a teacher makes, as
// the file a save writes sees them: undone, the exercise saves as it was
// read; redone, as changed; and the stack is clean wherever it was saved.
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/KindTable.h"
#include "tests/support/ScriptedDialogs.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <functional>

using namespace Qt::StringLiterals;

using namespace harness;

namespace {

using Change = std::function<void(EditorWindow *, const QString &folder)>;

// Null or failure handling is left to child(), so callers use the grid without a check of their
// own.
QTableWidget *gridOf(EditorWindow *editor)
{
    return child<QTableWidget>(editor, "grille01");
}

// Makes column 1 of the row current by program, not by a click, then sends one key to the grid
// itself. The focus is set first so that the key finds the grid as it would under a teacher's
// hands.
void onGrid(EditorWindow *editor, int row, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTableWidget *grid = gridOf(editor);
    grid->setCurrentCell(row, 1);
    grid->setFocus();
    QTest::keyClick(grid, key, modifiers);
}

// The box is looked up as a plain QWidget, so the same helper serves single-line and multi-line
// boxes. It sends five key presses, yet the test triggers "Annuler" once and expects an unmodified
// exercise: the five letters must count as one step.
void typeInto(EditorWindow *editor, const char *name)
{
    auto *box = child<QWidget>(editor, name);
    box->setFocus();
    QTest::keyClicks(box, u"ajout"_s);
}

// Keyed by the same names as needs(), which supplies the test rows. A name added there and not
// here would look up an empty std::function, and calling that throws std::bad_function_call.
const QHash<QString, Change> &changes()
{
    static const QHash<QString, Change> all = {
        {u"row written"_s,
         [](EditorWindow *editor, const QString &) {
             // The typing goes to whatever has the focus after the click, not to a named field, so
             // it depends on the window being active and on the click moving the focus.
             clickCell(editor, 1, 1);
             QTest::keyClicks(QApplication::focusWidget(), u" ajout"_s);
             click(editor, "Command3");
         }},
        {u"row emptied"_s, [](EditorWindow *editor, const QString &) { onGrid(editor, 2, Qt::Key_Delete); }},
        {u"row moved"_s,
         [](EditorWindow *editor, const QString &) { onGrid(editor, 1, Qt::Key_Down, Qt::AltModifier); }},
        {u"rows pasted"_s,
         [](EditorWindow *editor, const QString &) {
             // Two lines of unequal length, four fields then one, with a final line break. Pasted
             // from row 3, they still have to come back with one "Annuler".
             QApplication::clipboard()->setText(u"collé\tParis\tParis\tLyon\r\nautre\r\n"_s);
             onGrid(editor, 3, Qt::Key_V, Qt::ControlModifier);
         }},
        {u"word added"_s,
         [](EditorWindow *editor, const QString &) {
             auto *word = child<QLineEdit>(editor, "Text1");
             word->setText(u"nuevo"_s);
             click(editor, "Command1");
         }},
        {u"word removed"_s,
         [](EditorWindow *editor, const QString &) {
             auto *bank = child<QListView>(editor, "List1");
             // The first entry is selected through the model's index, with no mouse position to
             // compute; Command2 then acts on that selection.
             bank->selectionModel()->select(bank->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
             click(editor, "Command2");
         }},
        {u"square"_s,
         [](EditorWindow *editor, const QString &) {
             auto *square = child<QLineEdit>(editor, "Text1_5");
             square->setFocus();
             QTest::keyClick(square, 'q');
         }},
        {u"source text"_s, [](EditorWindow *editor, const QString &) { typeInto(editor, "txtFichier"); }},
        {u"clues"_s, [](EditorWindow *editor, const QString &) { typeInto(editor, "vertical"); }},
        {u"GIFT import"_s,
         [](EditorWindow *editor, const QString &folder) {
             const QString gift = folder + u"/q.gift.txt"_s;
             // QVERIFY returns from this lambda only. If the file can't be written the test is
             // marked failed, but the calling function goes on to its next check.
             QVERIFY(writeBytes(gift, "::Q1:: Capitale ? {=Paris ~Lyon ~Nice}\n"));
             // The lambda is outside the test class and can't reach its dialogs member, so it goes
             // through appDialogs(). The cast is unchecked: it holds only while init() has
             // scripted dialogs installed.
             ScriptedDialogs *dialogs = static_cast<ScriptedDialogs *>(&appDialogs());
             // Both answers are queued before the trigger, because the import asks for them while
             // trigger() is still running.
             dialogs->answerFileName(gift);
             dialogs->answer(Dialogs::Answer::Yes); // "Remplacer"
             action(editor, "mnuImportGift")->trigger();
         }},
    };
    return all;
}

// What each change needs the editor to have.
const QMap<QString, QString> &needs()
{
    // A QMap iterates in key order, so the test rows come out in the same order on each run. The
    // values are object names, of widgets or of actions.
    static const QMap<QString, QString> all = {
        {u"row written"_s, u"grille01"_s}, {u"row emptied"_s, u"grille01"_s},
        {u"row moved"_s, u"grille01"_s},   {u"rows pasted"_s, u"grille01"_s},
        {u"word added"_s, u"List1"_s},     {u"word removed"_s, u"List1"_s},
        {u"square"_s, u"Text1_5"_s},       {u"source text"_s, u"txtFichier"_s},
        {u"clues"_s, u"vertical"_s},       {u"GIFT import"_s, u"mnuImportGift"_s},
    };
    return all;
}

} // namespace

class EditorUndoTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir dir;
    // Declared after dir, so it is destroyed first and the folder outlives a window still open on
    // a file in it.
    std::unique_ptr<EditorWindow> editor;

private slots:
    void init() { startDialogs(); }
    void cleanup()
    {
        // The window goes before checkDialogs() runs, so its destruction happens with the test's
        // dialogs still in use.
        editor.reset();
        checkDialogs();
    }

    void everyChangeIsUndoneAndRedone_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("change");
        // Each change where the editor has what it changes.
        for (const QString &fixture : kind_table::fixtures()) {
            // Every fixture is paired with every change, even those its editor can't make: that is
            // known only once the editor exists, so the test itself skips such pairs.
            for (auto change = needs().cbegin(); change != needs().cend(); ++change)
                QTest::addRow("%s, %s", qPrintable(QFileInfo(fixture).fileName()), qPrintable(change.key()))
                    << fixture << change.key();
        }
    }
    void everyChangeIsUndoneAndRedone()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, change);
        // editorOnCopyOf() is given a path relative to the fixtures folder, hence the conversion.
        // Working on a copy matters because the test saves over the file several times.
        editor = editorOnCopyOf(QDir(QStringLiteral(LEXIMA_FIXTURES)).relativeFilePath(fixture), dir.path());
        QVERIFY(editor);
        // Searched as QObject because the name may belong to a widget, such as grille01, or to an
        // action, such as mnuImportGift.
        if (!editor->findChild<QObject *>(needs().value(change)))
            QSKIP("nothing of the kind in this editor");
        editor->show();
        editor->activateWindow();
        // QApplication::focusWidget(), which "row written" types into, is null while no window of
        // the program is active.
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        const QString path = editor->document().path();
        const QByteArray original = fileBytes(path);
        QAction *undo = action(editor.get(), "mnuAnnuler");
        QAction *redo = action(editor.get(), "mnuRetablir");
        // Reading the file must leave nothing to undo; otherwise the single "Annuler" below would
        // not be known to take back the change.
        QVERIFY(!undo->isEnabled());

        changes().value(change)(editor.get(), dir.path());
        QVERIFY(editor->isWindowModified());
        QVERIFY(undo->isEnabled());

        undo->trigger();
        // One trigger has to be enough, however many keys or rows the change took.
        QVERIFY(!editor->isWindowModified());
        QVERIFY(redo->isEnabled());
        QVERIFY(editor->document().save());
        QCOMPARE(fileBytes(path), original);

        redo->trigger();
        QVERIFY(editor->isWindowModified());
        QVERIFY(editor->document().save());
        const QByteArray changed = fileBytes(path);
        // Guards against a change that marks the window modified without reaching the saved file,
        // which would make the comparisons with the original prove nothing.
        QVERIFY(changed != original);
        QVERIFY(!editor->isWindowModified());

        // The stack is clean where it was last saved, whichever way it goes.
        undo->trigger();
        // With the original at position 0 and the change at 1, the last save was at 1, so going
        // back to 0 is a modification. Saving there moves the clean point to 0: redo then leaves
        // it, and the last undo returns to it.
        QVERIFY(editor->isWindowModified());
        QVERIFY(editor->document().save());
        QCOMPARE(fileBytes(path), original);
        redo->trigger();
        QVERIFY(editor->isWindowModified());
        undo->trigger();
        QVERIFY(!editor->isWindowModified());
    }

    // A character the box refuses is no step of its own: "Annuler" takes
    // back the typing, never brings the character back.
    void aRefusedCharacterIsNoStep()
    {
        editor = editorOnCopyOf(u"word_path/maison.TLC"_s, dir.path());
        QVERIFY(editor);
        editor->show();
        auto *clues = child<QPlainTextEdit>(editor.get(), "horizontal");
        const QString before = clues->toPlainText();
        clues->setFocus();
        // The end of the text, so that what is typed lands after the old clues and can be compared
        // with before + "ab".
        clues->moveCursor(QTextCursor::End);
        QTest::keyClicks(clues, u"ab"_s);
        // Sent as a key event carrying its own text, since QTest::keyClicks types ASCII only.
        QTest::sendKeyEvent(QTest::Click, clues, Qt::Key_unknown, u"Ω"_s, {});
        QCOMPARE(clues->toPlainText(), before + u"ab"_s);
        const int steps = editor->undoStack()->count();
        action(editor.get(), "mnuAnnuler")->trigger();
        QVERIFY(!clues->toPlainText().contains(u"Ω"_s));
        // Loops because the test doesn't fix how many steps the typing makes, only that undoing
        // them all restores the text.
        while (editor->undoStack()->canUndo())
            action(editor.get(), "mnuAnnuler")->trigger();
        QCOMPARE(clues->toPlainText(), before);
        QVERIFY(!editor->isWindowModified());
        // QUndoStack::count() includes undone steps, so it stays the same while undoing. Another
        // number would mean that undoing had itself pushed a step.
        QCOMPARE(editor->undoStack()->count(), steps);
    }

    // In a text box, Ctrl+Z and Ctrl+Y go through the window's history, the
    // other boxes' and the grid's steps with it.
    void keysInATextBoxUndoTheWindowsSteps()
    {
        editor = editorOnCopyOf(u"word_path/maison.TLC"_s, dir.path());
        QVERIFY(editor);
        editor->show();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        auto *square = child<QLineEdit>(editor.get(), "Text1_99");
        square->setFocus();
        QTest::keyClick(square, 'w');
        auto *clues = child<QPlainTextEdit>(editor.get(), "horizontal");
        clues->setFocus();
        QTest::keyClicks(clues, u"xyz"_s);
        // The first Ctrl+Z takes back "xyz" whole and leaves the square's "w"; the second, pressed
        // in the same clues box, reaches the square's older step.
        QTest::keyClick(clues, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!clues->toPlainText().contains(u"xyz"_s));
        QCOMPARE(square->text(), u"w"_s);
        QTest::keyClick(clues, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(square->text(), QString());
        QVERIFY(!editor->isWindowModified());
        // Sent to whatever has the focus now, since undoing the square's letter may have moved it
        // out of the clues.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(square->text(), u"w"_s);

        // The box's context menu: its "Annuler" is the window's too.
        bool found = false;
        // Queued before the menu is opened: found is checked as soon as sendEvent() returns, so
        // this must run inside the menu's own event loop. Without a popup, found stays false and
        // the test fails.
        QTimer::singleShot(0, this, [&found] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (QAction *undo = menu ? menu->findChild<QAction *>(u"edit-undo"_s) : nullptr) {
                // Read before the trigger, which may itself disable the action by undoing the last
                // step.
                found = undo->isEnabled();
                undo->trigger();
            }
            if (menu)
                menu->close();
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), clues->mapToGlobal(QPoint(5, 5)));
        // Context menu events of a scrolling text box arrive through its viewport, so that is
        // where this one goes.
        QApplication::sendEvent(clues->viewport(), &menuEvent);
        QVERIFY(found);
        QCOMPARE(square->text(), QString());
    }
};

QTEST_MAIN(EditorUndoTest)
#include "editor_undo_test.moc"
