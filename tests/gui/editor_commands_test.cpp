// What every editor window does alike, as a teacher working from the
// keyboard meets it: where the keys are when it opens, where Tab takes
// them, the names its files get and its buttons say.
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/KindTable.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAccessible>
#include <QDir>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace harness;

namespace {

// Returns null for an extension that no kind has, which open() checks. The caller owns the window,
// so deletion on close is switched off to avoid a second delete.
std::unique_ptr<EditorWindow> newEditor(const QString &extension)
{
    for (const EditorKind &kind : editorKinds()) {
        if (kind.extension == extension) {
            std::unique_ptr<EditorWindow> editor(kind.create());
            editor->setAttribute(Qt::WA_DeleteOnClose, false);
            return editor;
        }
    }
    return {};
}

QString fixtureOf(const QString &extension)
{
    return kind_table::rowOf(extension).fixtureName;
}

// Asks the accessibility interface, as a screen reader does, so the answer does not depend on what
// is painted on the button.
QString accessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Every kind of the table, with the Tab order of its window.
void addKinds()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("tabCycle"); // from the first focus, Tab after Tab
    for (const kind_table::Row &row : kind_table::rows())
        QTest::newRow(qPrintable(row.folder)) << row.extension << kind_table::expectedTexts(row, "tabCycle");
}

} // namespace

class EditorCommandsTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<EditorWindow> editor;

    QWidget *focused() const { return QApplication::focusWidget(); }
    // Empty when nothing has the focus, so a comparison fails with a readable name instead of
    // dereferencing null.
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }

    void open(const QString &extension)
    {
        editor = newEditor(extension);
        QVERIFY(editor);
        editor->show();
        editor->activateWindow();
        // QApplication::focusWidget() gives a widget of the active window, so focus cannot be
        // checked before the window is active.
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    }

    // The first place takes the keys, and shows it: the grid's first row
    // highlighted in the grid editors.
    void checkFirstPlaceHasTheKeys(const QString &name)
    {
        QCOMPARE(focusedName(), name);
        // The cast gives null for a text box, where the name alone is checked. In a grid the first
        // place is row 1, column 1, counted from 0.
        if (auto *grid = qobject_cast<QTableWidget *>(focused())) {
            QCOMPARE(grid->currentRow(), 1);
            QVERIFY(grid->selectionModel()->isSelected(grid->model()->index(1, 1)));
        }
    }

private slots:
    void init() { startDialogs(); }
    void cleanup()
    {
        // The editor is destroyed before the dialogs are checked, not after.
        editor.reset();
        checkDialogs();
    }

    void theKeysStartAtTheFirstPlace_data() { addKinds(); }
    void theKeysStartAtTheFirstPlace()
    {
        QFETCH(QString, extension);
        QFETCH(QStringList, tabCycle);
        open(extension);
        checkFirstPlaceHasTheKeys(tabCycle.first());

        // And again once a file is read.
        child<QWidget>(editor.get(), "Command5")->setFocus();
        const QString copy = dir.filePath(u"copie."_s + extension);
        // QFile::copy() refuses to replace an existing file, and the folder outlives the single
        // test.
        QFile::remove(copy);
        QVERIFY(QFile::copy(QStringLiteral(LEXIMA_FIXTURES "/") + fixtureOf(extension), copy));
        dialogs->answerFileName(copy);
        QVERIFY(editor->document().open());
        // The focus stood on Command5 before the file was opened, so finding it at the first place
        // shows that opening moved it.
        checkFirstPlaceHasTheKeys(tabCycle.first());
    }

    // Tab and Shift+Tab go through every control, the grids' cells being
    // the arrows' business.
    void tabGoesRoundTheWindow_data() { addKinds(); }
    void tabGoesRoundTheWindow()
    {
        QFETCH(QString, extension);
        QFETCH(QStringList, tabCycle);
        open(extension);
        // Starts from the first place and ends there. For the multiple choice the three Tabs must
        // reach Command4, Command5 and then grille01 again.
        for (const QString &name : tabCycle.mid(1) + tabCycle.first(1)) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focusedName(), name);
        }
        // The forward round ended on the first place, so going back starts there: for the multiple
        // choice, Command5, Command4, grille01.
        QStringList backwards = tabCycle;
        std::reverse(backwards.begin(), backwards.end());
        for (const QString &name : backwards.mid(0, backwards.size() - 1) + tabCycle.first(1)) {
            QTest::keyClick(focused(), Qt::Key_Backtab);
            QCOMPARE(focusedName(), name);
        }
    }

    // A tab typed into a text goes into the student's page: Tab moves on,
    // and Ctrl+Tab is there for a teacher who wants one.
    void tabLeavesAMultiLineText_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("next");
        // The expected next control agrees with the order given in addKinds().
        QTest::newRow("horizontal clues") << u"TLC"_s << u"horizontal"_s << u"vertical"_s;
        QTest::newRow("vertical clues") << u"TLC"_s << u"vertical"_s << u"Command4"_s;
        QTest::newRow("puzzle text") << u"TLD"_s << u"txtFichier"_s << u"grille01"_s;
    }
    void tabLeavesAMultiLineText()
    {
        QFETCH(QString, extension);
        QFETCH(QString, box);
        QFETCH(QString, next);
        open(extension);
        auto *text = child<QPlainTextEdit>(editor.get(), qPrintable(box));
        text->setFocus();
        QTest::keyClicks(text, u"un"_s);
        // Ctrl+Tab must insert the character and keep the focus, so the second word lands in the
        // same box. The plain Tab after it must move on and add nothing, which the final text
        // shows: one tab, between the words.
        QTest::keyClick(text, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClicks(text, u"deux"_s);
        QCOMPARE(focused(), text);
        QTest::keyClick(text, Qt::Key_Tab);
        QCOMPARE(focusedName(), next);
        QCOMPARE(text->toPlainText(), u"un\tdeux"_s);
    }

    void toolbarButtonsSayWhatTheyDo_data() { addKinds(); }
    void toolbarButtonsSayWhatTheyDo()
    {
        QFETCH(QString, extension);
        open(extension);
        QCOMPARE(accessibleName(child<QWidget>(editor.get(), "Command4")), u"Enregistrer"_s);
        QCOMPARE(accessibleName(child<QWidget>(editor.get(), "Command5")), u"Conversion HTML"_s);
    }

    // The file would be lost to the teacher without it: no dialog lists
    // it, no editor opens it, no platform takes it. The question, when
    // there is one, is about the name that will be written.
    void aNameTypedWithoutExtensionGetsOne_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        for (const kind_table::Row &row : kind_table::rows()) {
            const QString &extension = row.extension;
            const QByteArray kind = extension.toLatin1();
            QTest::addRow("%s exercise", kind.constData())
                << extension << u"Command4"_s << u"capitales"_s << u"capitales."_s + extension;
            QTest::addRow("%s page", kind.constData())
                << extension << u"Command5"_s << u"sentier-page"_s << u"sentier-page.HTML"_s;
            QTest::addRow("%s package", kind.constData())
                << extension << u"mnuScorm"_s << u"prince-moodle"_s << u"prince-moodle.zip"_s;
        }
        QTest::newRow("another extension is kept")
            << u"TLB"_s << u"Command4"_s << u"capitales.txt"_s << u"capitales.txt"_s;
        QTest::newRow("a lower-case one too") << u"TLA"_s << u"Command5"_s << u"marche.html"_s << u"marche.html"_s;
        QTest::newRow("a dot is an extension") << u"TLD"_s << u"mnuScorm"_s << u"cours.v2"_s << u"cours.v2"_s;
    }
    void aNameTypedWithoutExtensionGetsOne()
    {
        QFETCH(QString, extension);
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        open(extension);
        QTemporaryDir folder;
        const QString target = folder.filePath(written);
        QVERIFY(writeBytes(target, "ancien"));
        dialogs->answerFileName(folder.filePath(typed));
        dialogs->answerYes();
        if (command.startsWith(u"Command"_s))
            click(editor.get(), qPrintable(command));
        else
            action(editor.get(), qPrintable(command))->trigger();
        QCOMPARE(dialogs->shown().at(1).text, target + u" existe.\r\nDésirez-vous l'écraser?"_qs);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
        QVERIFY(fileBytes(target) != "ancien");
        QCOMPARE(dialogs->warnings(), QStringList());
    }

    // The page and the package are named after the exercise at first.
    void pageAndPackageStartWithTheExercisesName_data() { addKinds(); }
    void pageAndPackageStartWithTheExercisesName()
    {
        QFETCH(QString, extension);
        // Ownership passes to the member, so cleanup() destroys this editor like those made by
        // open().
        editor.reset(editorOnCopyOf(fixtureOf(extension), dir.path()).release());
        QVERIFY(editor);
        const QString exercise = editor->document().path();
        // completeBaseName() drops the last suffix only, so capitales.TLB must lead to
        // capitales.HTML and capitales.zip in the same folder.
        const QString base = QDir(dir.path()).filePath(QFileInfo(exercise).completeBaseName());
        // The suggested name is all that matters, so both dialogs are cancelled.
        dialogs->cancelFileDialog();
        action(editor.get(), "creationhtml")->trigger();
        dialogs->cancelFileDialog();
        action(editor.get(), "mnuScorm")->trigger();
        // Exactly two: a cancelled file dialog is followed by no question and no message.
        QCOMPARE(dialogs->shown().size(), 2);
        QCOMPARE(dialogs->shown().at(0).initialName, base + u".HTML"_s);
        QCOMPARE(dialogs->shown().at(1).initialName, base + u".zip"_s);
    }
};

QTEST_MAIN(EditorCommandsTest)
#include "editor_commands_test.moc"
