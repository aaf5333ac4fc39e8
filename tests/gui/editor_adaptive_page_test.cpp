// "Conversion HTML pour tous les écrans..." in each editor: the converter's
// adaptive page for the same exercise, with the dialog, the question and
// the message of "Conversion HTML", under a name of its own.
#include "core/exercises/ExerciseKind.h"
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace harness;

// Drives the adaptive export item of real editor windows through scripted dialogs and compares the
// file it writes, byte for byte, with what the converter program makes of the same exercise. The
// answers are scripted before the item is triggered; what was shown, with its texts and proposed
// names, is read back afterwards. The data-driven tests run once per fixture row, and all the
// tests share one temporary folder, so a file left by an earlier run is removed before its name is
// used again.
class EditorAdaptivePageTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir teacherDir;

private slots:
    void init() { startDialogs(); }
    void cleanup() { checkDialogs(); }

    void writesTheConvertersAdaptivePage_data() { addFixtureOfEachKind(); }
    void writesTheConvertersAdaptivePage()
    {
        QFETCH(QString, fixtureName);
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(fixtureName, teacherDir.path());
        QVERIFY(editor);
        QAction *item = action(editor.get(), "mnuConversionAdaptee");
        QCOMPARE(item->text(), u"Conversion &HTML pour tous les écrans..."_s);
        const QString exercise = editor->document().path();
        const QString fromEditor = teacherDir.filePath(u"editeur.HTML"_s);
        // The folder outlives the row, so the previous kind's page would still be here. An
        // existing file brings up the replace question, for which this test has no answer.
        QFile::remove(fromEditor);
        dialogs->answerFileName(fromEditor);
        item->trigger();
        QCOMPARE(dialogs->shown().at(0).text, u"Fichiers HTML (*.HTML)|*.HTML"_s);
        QCOMPARE(dialogs->messages(), QStringList{u"La conversion est terminée."_s});

        const QString fromConverter = teacherDir.filePath(u"convertisseur.HTML"_s);
        // The exit code is compared because execute() returns a negative number when the program
        // can't start or crashes, which fails here as well.
        QCOMPARE(QProcess::execute(QStringLiteral(LEXIMA_CONVERTER),
                                   {u"--adaptive"_s, u"-f"_s, u"-o"_s, fromConverter, exercise}),
                 0);
        const QByteArray page = fileBytes(fromEditor);
        // Equality alone would also hold for two pages wrong in the same way, so the start of the
        // page is checked on its own.
        QVERIFY(page.startsWith("<!DOCTYPE html>\n<html lang=\"fr\">"));
        QCOMPARE(page, fileBytes(fromConverter));
    }

    // The dialog's boxes and language are the converter's options, kept for
    // the next page; the dialog first shows none.
    void takesTheConvertersSettings_data() { addFixtureOfEachKind(); }
    void takesTheConvertersSettings()
    {
        QFETCH(QString, fixtureName);
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(fixtureName, teacherDir.path());
        QVERIFY(editor);
        const QString exercise = editor->document().path();
        const QString fromEditor = teacherDir.filePath(u"reglages.HTML"_s);
        QFile::remove(fromEditor);
        dialogs->answerFileName(fromEditor);
        // One box is on and the other off, so that settings swapped on their way to the page would
        // show.
        dialogs->answerAdaptiveSettings({.acceptAccents = true, .acceptCase = false, .lang = u"de-CH"_s});
        action(editor.get(), "mnuConversionAdaptee")->trigger();
        const adaptive_frame::Settings first = dialogs->shown().at(0).adaptive;
        // The record holds the settings as the dialog opened with them, not the answer scripted
        // above.
        QVERIFY(!first.acceptAccents && !first.acceptCase && first.lang.isEmpty());

        const QString fromConverter = teacherDir.filePath(u"convertisseur.HTML"_s);
        QCOMPARE(QProcess::execute(QStringLiteral(LEXIMA_CONVERTER),
                                   {u"--adaptive"_s, u"--accept-accents"_s, u"--lang"_s, u"de-CH"_s, u"-f"_s, u"-o"_s,
                                    fromConverter, exercise}),
                 0);
        QCOMPARE(fileBytes(fromEditor), fileBytes(fromConverter));
        // Shows that the language reached the page, which two files both lacking it would not.
        QVERIFY(fileBytes(fromEditor).contains(" lang=\"de-CH\""));

        dialogs->clear();
        // Cancelling is enough: the settings the dialog opens with are recorded, and no second
        // page is needed.
        dialogs->cancelFileDialog();
        action(editor.get(), "mnuConversionAdaptee")->trigger();
        const adaptive_frame::Settings kept = dialogs->shown().at(0).adaptive;
        QVERIFY(kept.acceptAccents && !kept.acceptCase);
        QCOMPARE(kept.lang, u"de-CH"_s);
    }

    // Each page keeps its own last name, so the one never replaces the
    // other unasked; replacing asks as "Conversion HTML" does.
    void remembersItsOwnNameAndAsksBeforeReplacing()
    {
        const std::unique_ptr<EditorWindow> editor(editorKinds().first().create());
        // The unique_ptr owns the window; if closing deleted it too, it would be destroyed twice.
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        const QString classic = teacherDir.filePath(u"classique.HTML"_s);
        const QString adaptive = teacherDir.filePath(u"tous les écrans.HTML"_s);
        QFile::remove(adaptive);
        dialogs->answerFileName(classic);
        action(editor.get(), "creationhtml")->trigger();
        dialogs->answerFileName(adaptive);
        action(editor.get(), "mnuConversionAdaptee")->trigger();
        // The second dialog proposes nothing, although the classic page was given a name just
        // before.
        QCOMPARE(dialogs->shown().at(1).initialName, QString());
        const QByteArray written = fileBytes(adaptive);
        QVERIFY(written.contains("<meta charset=\"utf-8\">"));

        dialogs->clear();
        dialogs->answerFileName(adaptive);
        dialogs->answerNo();
        action(editor.get(), "mnuConversionAdaptee")->trigger();
        QCOMPARE(dialogs->shown().at(0).initialName, adaptive);
        QCOMPARE(dialogs->shown().at(1).title, u"Fichier existant"_s);
        QVERIFY(dialogs->messages().isEmpty());
        // After a No, the page on disk is still the first one and no closing message was shown.
        QCOMPARE(fileBytes(adaptive), written);
        QCOMPARE(editor->exportPath(exports::Id::ClassicPage), classic);
    }
};

QTEST_MAIN(EditorAdaptivePageTest)
#include "editor_adaptive_page_test.moc"
