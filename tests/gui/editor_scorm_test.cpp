// "Exporter pour une plate-forme (SCORM)..." in each editor: the package
// the converter writes for the same exercise, the dialog and the question
// of "Conversion HTML".
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ZipEntries.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace harness;

// Exports each kind of exercise as a SCORM package through the editor's menu and compares its
// entries with those of the package the converter program writes for the same exercise. The other
// tests use an editor without an exercise file, to follow the chosen name from one export to the
// next and to see a refusal, a cancelled dialog and a failed write. Dialog answers are queued
// before each trigger, and the dialogs shown are read afterwards in the order they came.
class EditorScormTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir teacherDir;

private slots:
    void init() { startDialogs(); }
    void cleanup() { checkDialogs(); }

    void writesTheConvertersPackage_data() { addFixtureOfEachKind(); }
    void writesTheConvertersPackage()
    {
        QFETCH(QString, fixtureName);
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(fixtureName, teacherDir.path());
        QVERIFY(editor);
        const QString exercise = editor->document().path();
        const QString fromEditor = teacherDir.filePath(u"editeur.zip"_s);
        // Every row writes to this name, so the package of the row before has to go, or the
        // question about replacing it would come up.
        QFile::remove(fromEditor);
        dialogs->answerFileName(fromEditor);
        action(editor.get(), "mnuScorm")->trigger();
        QCOMPARE(dialogs->shown().at(0).text, u"Paquets SCORM (*.zip)|*.zip"_s);
        // The name proposed comes from the exercise, as capitales.zip would from capitales.TLB,
        // whatever name is chosen afterwards.
        QCOMPARE(dialogs->shown().at(0).initialName,
                 QDir(teacherDir.path()).filePath(QFileInfo(exercise).completeBaseName() + u".zip"_s));
        QCOMPARE(dialogs->messages(), QStringList{u"L'exportation est terminée."_qs});

        // A second name in the same folder, so that the converter does not write over the package
        // it is compared with.
        const QString fromConverter = teacherDir.filePath(u"convertisseur.zip"_s);
        QCOMPARE(QProcess::execute(QStringLiteral(LEXIMA_CONVERTER),
                                   {u"--scorm"_s, u"-f"_s, u"-o"_s, fromConverter, exercise}),
                 0);
        // The archives are compared entry by entry and not as raw bytes, so the names, the
        // contents and the order have to agree.
        const QList<zip_entries::Entry> entries = zip_entries::read(fromEditor);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries, zip_entries::read(fromConverter));
    }

    void remembersTheNameAndAsksBeforeReplacing()
    {
        const std::unique_ptr<EditorWindow> editor(editorKinds().first().create());
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        const QString package = teacherDir.filePath(u"sans nom.zip"_s);
        QFile::remove(package);
        dialogs->answerFileName(package);
        action(editor.get(), "mnuScorm")->trigger();
        // An editor that has neither a file nor an earlier export has no name to propose.
        QCOMPARE(dialogs->shown().at(0).initialName, QString());
        // Without an exercise file the package's name titles it.
        QVERIFY(zip_entries::read(package).at(0).second.contains("<title>Choix multiple : sans nom</title>"));
        const QByteArray written = fileBytes(package);

        dialogs->clear();
        dialogs->answerFileName(package);
        // The package from the first export exists, so the same name brings the question as a
        // second dialog; its answer is no.
        dialogs->answerNo();
        action(editor.get(), "mnuScorm")->trigger();
        // The name is remembered within the window although the exercise itself was never saved.
        QCOMPARE(dialogs->shown().at(0).initialName, package);
        QCOMPARE(dialogs->shown().at(1).title, u"Fichier existant"_s);
        QCOMPARE(dialogs->shown().at(1).text, package + u" existe.\r\nDésirez-vous l'écraser?"_qs);
        QVERIFY(dialogs->messages().isEmpty());
        QCOMPARE(fileBytes(package), written);

        dialogs->clear();
        dialogs->cancelFileDialog();
        action(editor.get(), "mnuScorm")->trigger();
        QVERIFY(dialogs->messages().isEmpty());
        // Exporting is not saving: none of the three attempts may turn the package into the
        // editor's own document.
        QCOMPARE(editor->document().path(), QString());
    }

    void aFailedWriteSaysWhy()
    {
        const std::unique_ptr<EditorWindow> editor(editorKinds().first().create());
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        // The folder "absent" is never created, so the write has to fail; the export must not
        // create it either, or the package would exist at the end.
        const QString package = teacherDir.filePath(u"absent/paquet.zip"_s);
        dialogs->answerFileName(package);
        action(editor.get(), "mnuScorm")->trigger();
        QCOMPARE(dialogs->warnings().size(), 1);
        // The warning has to name the full path with the platform's separators, so that the
        // teacher sees which place could not be written.
        QVERIFY2(dialogs->warnings().first().contains(QDir::toNativeSeparators(QFileInfo(package).absoluteFilePath())),
                 qPrintable(dialogs->warnings().first()));
        QVERIFY(!QFile::exists(package));
    }
};

QTEST_MAIN(EditorScormTest)
#include "editor_scorm_test.moc"
