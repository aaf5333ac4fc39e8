// "Imprimer..." and "Exporter en PDF..." in each editor: the converter's
// worksheet, with its key unless the teacher leaves it out, through the
// print preview and the file dialog with its check box.
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "gui/platform/QtDialogs.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/PdfReader.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SkipOnWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

using namespace harness;

class EditorWorksheetTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir teacherDir;

    QString convertersPdf(const QString &exercise, bool withKey, const QStringList &sheetOptions = {})
    {
        const QString pdf = teacherDir.filePath(u"convertisseur.pdf"_s);
        QStringList arguments = sheetOptions + QStringList{u"--pdf"_s, u"-f"_s, u"-o"_s, pdf, exercise};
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
        QCOMPARE(print->text(), u"Imprimer..."_s);
        QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        const QString name = QFileInfo(editor->document().path()).completeBaseName();
        for (const bool withKey : {true, false}) {
            dialogs->clear();
            const QString printed = teacherDir.filePath(u"imprime.pdf"_s);
            QFile::remove(printed);
            dialogs->answerPrint(printed, withKey);
            print->trigger();
            QCOMPARE(dialogs->shown().size(), 1);
            const ScriptedDialogs::Shown shown = dialogs->shown().at(0);
            QCOMPARE(shown.kind, ScriptedDialogs::Kind::Print);
            // Offered: the exercise's name, its kind's instruction.
            QCOMPARE(shown.sheet.title, name);
            QCOMPARE(shown.title, name); // the job's name, and the file's when printed to one
            QVERIFY(!shown.sheet.instruction.isEmpty());
            QCOMPARE(shown.previewPages, pdf_reader::pageCount(printed));
            QVERIFY(pdf_reader::allPagesA4(printed));
            const QString text = pdf_reader::text(printed);
            QCOMPARE(text.contains(u"Corrigé"_s), withKey);
            QCOMPARE(text, convertersPdf(editor->document().path(), withKey));
        }

        // What the teacher types prints, and is offered again.
        dialogs->clear();
        const QString printed = teacherDir.filePath(u"imprime.pdf"_s);
        dialogs->answerPrint(printed, true, u"Contrôle : jeudi"_s, u"Sans dictionnaire."_s);
        print->trigger();
        const QStringList given = {u"--title"_s, u"Contrôle : jeudi"_s, u"--instruction"_s, u"Sans dictionnaire."_s};
        QCOMPARE(pdf_reader::text(printed), convertersPdf(editor->document().path(), true, given));
        dialogs->clear();
        dialogs->cancelPrint();
        print->trigger();
        QCOMPARE(dialogs->shown().size(), 1);
        QCOMPARE(dialogs->shown().at(0).sheet.title, u"Contrôle : jeudi"_s);
        QCOMPARE(dialogs->shown().at(0).sheet.instruction, u"Sans dictionnaire."_s);
        QCOMPARE(dialogs->shown().at(0).title, u"Contrôle - jeudi"_s);
    }

    // The real preview, by keyboard alone: the focus starts on "Imprimer",
    // Tab reaches "Avec le corrigé", Ctrl+P and Enter ask for the printer,
    // under a name a file may have.
    void thePreviewPrintsByKeyboard()
    {
        // Qt's print dialog, which the test answers, is the system's own there.
        SKIP_ON_WINDOWS("la boîte d'impression est celle du système");
        QPrinter printer;
        SheetChoices choices{u"Contrôle : l'Europe"_s, u"Consigne."_s, true};
        int drawn = 0;
        QStringList askedFor;
        QStringList focused;
        const auto focusName = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        };
        // Each step once the dialog it waits for is shown and has the keys;
        // after ten seconds without, whatever dialog is up is closed.
        const auto onceShown = [](auto step) {
            auto *poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, poll, [poll, step, tries = 0]() mutable {
                QWidget *modal = QApplication::activeModalWidget();
                const bool ready = modal && QApplication::activeWindow() == modal && QApplication::focusWidget();
                if (!ready && ++tries < 500)
                    return;
                poll->deleteLater();
                poll->stop();
                if (ready)
                    step(modal);
                else if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
            });
            poll->start(20);
        };
        std::function<void(QWidget *)> refusePrinter = [&](QWidget *dialog) {
            if (auto *choose = qobject_cast<QPrintDialog *>(dialog)) {
                askedFor += choose->printer()->docName();
                choose->reject();
            }
        };
        onceShown([&](QWidget *preview) {
            focused += focusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focused += focusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            focused += focusName();
            QTimer::singleShot(0, preview, [&] { onceShown(refusePrinter); });
            QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
            QTimer::singleShot(0, preview, [&] { onceShown(refusePrinter); });
            // (The focus comes back to the preview only once the system
            // gives it its window again: the dialog takes the key.)
            QTest::keyClick(preview, Qt::Key_Return);
            auto *withKey = preview->findChild<QCheckBox *>(u"corrige"_s);
            withKey->setChecked(false);
            preview->findChild<QLineEdit *>(u"titre"_s)->setText(u"Autre titre"_s);
            QTest::keyClick(preview, Qt::Key_Escape);
        });
        QtDialogs real;
        const bool printed =
            real.printWithPreview(nullptr, printer, choices, [&](QPrinter &, const SheetChoices &) { ++drawn; });
        QVERIFY(!printed);
        QVERIFY(drawn > 0);
        QCOMPARE(focused, (QStringList{u"imprimer"_s, u"corrige"_s, u"imprimer"_s}));
        QCOMPARE(askedFor, (QStringList{u"Contrôle - l'Europe"_s, u"Contrôle - l'Europe"_s}));
        QCOMPARE(choices.title, u"Autre titre"_s);
        QVERIFY(!choices.withKey);
    }

    void exportsThePdfWithTheKeyUnlessUnticked()
    {
        SKIP_WITHOUT_POPPLER();
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(u"puzzle/corbeau.TLD"_s, teacherDir.path());
        QVERIFY(editor);
        const QString pdf = teacherDir.filePath(u"corbeau.pdf"_s);
        QFile::remove(pdf);
        QAction *export_ = action(editor.get(), "mnuPdf");
        QCOMPARE(export_->text(), u"Exporter en PDF..."_s);

        dialogs->answerFileName(pdf);
        export_->trigger();
        const ScriptedDialogs::Shown asked = dialogs->shown().at(0);
        QCOMPARE(asked.text, u"Documents PDF (*.pdf)|*.pdf"_s);
        QCOMPARE(asked.initialName, pdf);
        QCOMPARE(asked.title, u"Avec le corrigé"_s);
        QVERIFY(asked.option);
        QCOMPARE(asked.sheet.title, u"corbeau"_s);
        QCOMPARE(dialogs->messages(), QStringList{u"L'exportation est terminée.\n"_s + QDir::toNativeSeparators(pdf)});
        QVERIFY(pdf_reader::text(pdf).contains(u"Corrigé"_s));
        QCOMPARE(pdf_reader::text(pdf), convertersPdf(editor->document().path(), true));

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
        dialogs->answerSheetTexts(u"Le corbeau et le renard"_s, u"Répondez sous chaque phrase."_s);
        dialogs->answerYes();
        export_->trigger();
        QCOMPARE(dialogs->shown().at(0).initialName, pdf);
        const QString text = pdf_reader::text(pdf);
        QVERIFY(text.contains(u"1. Où le corbeau est-il perché ?"_s));
        QVERIFY(!text.contains(u"Corrigé"_s));
        QCOMPARE(text, convertersPdf(editor->document().path(), false,
                                     {u"--title"_s, u"Le corbeau et le renard"_s, u"--instruction"_s,
                                      u"Répondez sous chaque phrase."_s}));
    }
};

QTEST_MAIN(EditorWorksheetTest)
#include "editor_worksheet_test.moc"
