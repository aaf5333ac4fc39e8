// "Imprimer..." and "Exporter en PDF..." in each editor: the converter's
// worksheet, with its key unless the teacher leaves it out, through the
// print preview and the file dialog with its check box.
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/PdfReader.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QKeySequence>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace harness;

class EditorWorksheetTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir teacherDir;

    QString convertersPdf(const QString &exercise, bool withKey)
    {
        const QString pdf = teacherDir.filePath(u"convertisseur.pdf"_s);
        QStringList arguments = {u"--pdf"_s, u"-f"_s, u"-o"_s, pdf, exercise};
        if (!withKey)
            arguments.prepend(u"--no-key"_s);
        return QProcess::execute(QStringLiteral(LEXIMA_CONVERTER), arguments) == 0 ? pdf_reader::text(pdf) : QString();
    }

private slots:
    void init() { startDialogs(); }
    void cleanup() { checkDialogs(); }

    void printsTheConvertersSheetThroughThePreview_data() { addFixtureOfEachKind(); }
    void printsTheConvertersSheetThroughThePreview()
    {
        SKIP_WITHOUT_POPPLER();
        QFETCH(QString, fixtureName);
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(fixtureName, teacherDir.path());
        QVERIFY(editor);
        QAction *print = action(editor.get(), "mnuImprimer");
        QCOMPARE(print->text(), u"&Imprimer..."_s);
        QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        for (const bool withKey : {true, false}) {
            dialogs->clear();
            const QString printed = teacherDir.filePath(u"imprime.pdf"_s);
            QFile::remove(printed);
            dialogs->answerPrint(printed, withKey);
            print->trigger();
            QCOMPARE(dialogs->shown().size(), 1);
            QCOMPARE(dialogs->shown().at(0).kind, ScriptedDialogs::Kind::Print);
            QCOMPARE(dialogs->shown().at(0).previewPages, pdf_reader::pageCount(printed));
            QVERIFY(pdf_reader::allPagesA4(printed));
            const QString text = pdf_reader::text(printed);
            QCOMPARE(text.contains(u"Corrigé"_s), withKey);
            QCOMPARE(text, convertersPdf(editor->document().path(), withKey));
        }

        dialogs->clear();
        dialogs->cancelPrint();
        print->trigger();
        QCOMPARE(dialogs->shown().size(), 1);
    }

    void exportsThePdfWithTheKeyUnlessUnticked()
    {
        SKIP_WITHOUT_POPPLER();
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(u"puzzle/corbeau.TLD"_s, teacherDir.path());
        QVERIFY(editor);
        const QString pdf = teacherDir.filePath(u"corbeau.pdf"_s);
        QFile::remove(pdf);
        QAction *export_ = action(editor.get(), "mnuPdf");
        QCOMPARE(export_->text(), u"Exporter en &PDF..."_s);

        dialogs->answerFileName(pdf);
        export_->trigger();
        const ScriptedDialogs::Shown asked = dialogs->shown().at(0);
        QCOMPARE(asked.text, u"Documents PDF (*.pdf)|*.pdf"_s);
        QCOMPARE(asked.initialName, pdf);
        QCOMPARE(asked.title, u"Avec le corrigé"_s);
        QVERIFY(asked.option);
        QCOMPARE(dialogs->messages(), QStringList{u"L'exportation est terminée."_s});
        QVERIFY(pdf_reader::text(pdf).contains(u"Corrigé"_s));

        // Asked before the file is replaced, the name remembered.
        const QByteArray withKey = fileBytes(pdf);
        dialogs->clear();
        dialogs->answerFileName(pdf);
        dialogs->answerNo();
        export_->trigger();
        QCOMPARE(dialogs->shown().at(1).title, u"Fichier existant"_s);
        QCOMPARE(fileBytes(pdf), withKey);

        dialogs->clear();
        dialogs->answerFileName(pdf);
        dialogs->answerOption(false);
        dialogs->answerYes();
        export_->trigger();
        QCOMPARE(dialogs->shown().at(0).initialName, pdf);
        const QString text = pdf_reader::text(pdf);
        QVERIFY(text.contains(u"1. Où le corbeau est-il perché ?"_s));
        QVERIFY(!text.contains(u"Corrigé"_s));
        QCOMPARE(text, convertersPdf(editor->document().path(), false));
    }
};

QTEST_MAIN(EditorWorksheetTest)
#include "editor_worksheet_test.moc"
