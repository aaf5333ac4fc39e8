// "Imprimer..." and "Exporter en PDF..." in each editor: the converter's
// worksheet, with its key unless the teacher leaves it out, through the
// print preview and the file dialog with its check box.
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "gui/platform/QtDialogs.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/PdfReader.h"
#include "tests/support/PrinterDialog.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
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

    // Each step once the dialog it waits for is shown and has the keys;
    // after ten seconds without, whatever dialog is up is closed.
    static void onceShown(std::function<void(QWidget *)> step)
    {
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
    }

    // Into the focused widget, a key a character: QTest::keyClicks types
    // ASCII only.
    static void type(const QString &text)
    {
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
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
    // Tab reaches "Avec le corrigé", Ctrl+P and Enter ask for the printer
    // (Qt's dialog on Linux, the system's on Windows), under a name a file
    // may have, and for no range of pages.
    void thePreviewPrintsByKeyboard()
    {
#ifdef Q_OS_WIN
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("Windows : sans imprimante, sa boîte ne s'ouvre pas (thePreviewSaysThereIsNoPrinter)");
#endif
        QPrinter printer;
        SheetChoices choices{u"Contrôle : l'Europe"_s, u"Consigne."_s, true};
        int drawn = 0;
        QStringList askedFor;
        bool offeredPageRange = false;
        QStringList focused;
        const auto focusName = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        };
        const auto refusePrinter = [&](QWidget *preview) {
            printer_dialog::answerWhenShown(preview, false, [&](QPrintDialog *choose) {
                askedFor += choose->printer()->docName();
                offeredPageRange = offeredPageRange || choose->testOption(QAbstractPrintDialog::PrintPageRange);
            });
        };
        onceShown([&](QWidget *preview) {
            focused += focusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focused += focusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            focused += focusName();
            refusePrinter(preview);
            QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
            refusePrinter(preview);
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
        // The sheet prints whole.
        QVERIFY(!offeredPageRange);
        QCOMPARE(choices.title, u"Autre titre"_s);
        QVERIFY(!choices.withKey);
    }

    // A table of results prints through the same preview, with nothing to
    // choose: the focus on "Imprimer", Tab to "Annuler", Ctrl+P and Enter
    // ask for the printer, the job keeps its name.
    void thePlainPreviewPrintsByKeyboard()
    {
#ifdef Q_OS_WIN
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("Windows : sans imprimante, sa boîte ne s'ouvre pas");
#endif
        QPrinter printer;
        printer.setDocName(u"Séance en classe"_s);
        int drawn = 0;
        QStringList askedFor;
        QStringList focused;
        const auto focusName = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        };
        onceShown([&](QWidget *preview) {
            QVERIFY(!preview->findChild<QLineEdit *>());
            focused += focusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focused += focusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            focused += focusName();
            for (const auto &[key, modifiers] :
                 {std::pair{Qt::Key_P, Qt::ControlModifier}, std::pair{Qt::Key_Return, Qt::NoModifier}}) {
                printer_dialog::answerWhenShown(
                    preview, false, [&](QPrintDialog *choose) { askedFor += choose->printer()->docName(); });
                QTest::keyClick(preview, key, modifiers);
            }
            QTest::keyClick(preview, Qt::Key_Escape);
        });
        QtDialogs real;
        QVERIFY(!real.printPlainWithPreview(
            nullptr, printer, [&](QPrinter &) { ++drawn; }, u"Sans imprimante."_s));
        QVERIFY(drawn > 0);
        QCOMPARE(focused, (QStringList{u"imprimer"_s, u"annuler"_s, u"imprimer"_s}));
        QCOMPARE(askedFor, (QStringList{u"Séance en classe"_s, u"Séance en classe"_s}));
    }

    // Without a printer of the system's, Windows' dialog does not open:
    // the preview says so, and stays for "Annuler".
    void thePreviewSaysThereIsNoPrinter()
    {
#ifndef Q_OS_WIN
        QSKIP("Linux : la boîte d'impression de Qt imprime aussi dans un fichier");
#else
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        SheetChoices choices{u"Contrôle"_s, u"Consigne."_s, true};
        bool stayed = false;
        onceShown([&](QWidget *preview) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            stayed = preview->isVisible();
            QTest::keyClick(preview, Qt::Key_Escape);
        });
        QtDialogs real;
        QVERIFY(!real.printWithPreview(nullptr, printer, choices, [](QPrinter &, const SheetChoices &) {}));
        QVERIFY(stayed);
        QCOMPARE(dialogs->messages(), QStringList{u"Aucune imprimante n'est installée sur cet ordinateur. Installez-en "
                                                  u"une, ou enregistrez la fiche par « Exporter en PDF... » dans le "
                                                  u"menu Fichier."_s});
#endif
    }

    // "Imprimer..." on a printer of the system, by keyboard: the printer
    // listed and offered by default, the fields typed, Enter and the
    // printer dialog's own button. scripts/test-windows.sh gives the
    // printer (a PDF queue of a CUPS server of its own) in
    // LEXIMA_TEST_PRINTER and, in LEXIMA_TEST_PRINTS, the file where each
    // sheet is written down as it is printed, a line of tab-separated
    // fields: the fixture, the title, the instruction, 1 with the key or
    // 0; it reads back what the printer made of each.
    void printsOnTheSystemsPrinter_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<bool>("withKey");
        QTest::addColumn<QString>("title");
        for (const kind_table::Row &row : kind_table::rows()) {
            QTest::newRow(qPrintable(row.folder + u" with key"_s))
                << row.fixtureName << true << u"Fiche : %1, avec le corrigé"_s.arg(row.folder);
            QTest::newRow(qPrintable(row.folder + u" without key"_s))
                << row.fixtureName << false << u"Fiche : %1, sans le corrigé"_s.arg(row.folder);
        }
    }
    void printsOnTheSystemsPrinter()
    {
        const QString printerName = qEnvironmentVariable("LEXIMA_TEST_PRINTER");
        QFile prints(qEnvironmentVariable("LEXIMA_TEST_PRINTS"));
        if (printerName.isEmpty() || prints.fileName().isEmpty())
            QSKIP("pas d'imprimante d'essai (scripts/test-windows.sh en donne une)");
        QFETCH(QString, fixtureName);
        QFETCH(bool, withKey);
        QFETCH(QString, title);
        QVERIFY2(QPrinterInfo::availablePrinterNames().contains(printerName),
                 qPrintable(QPrinterInfo::availablePrinterNames().join(u", "_s)));
        QCOMPARE(QPrinterInfo::defaultPrinterName(), printerName);
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(fixtureName, teacherDir.path());
        QVERIFY(editor);
        const QString instruction = u"Répondez sans dictionnaire."_s;
        QString jobName;
        QString printedOn;
        onceShown([&](QWidget *preview) {
            // Imprimer -> Avec le corrigé -> Titre -> Consigne; a field
            // reached by Tab has its text selected, so typing replaces it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (!withKey)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            type(title);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            type(instruction);
            printer_dialog::answerWhenShown(preview, true, [&](QPrintDialog *choose) {
                jobName = choose->printer()->docName();
                printedOn = choose->printer()->printerName();
            });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QtDialogs real;
        setAppDialogs(&real);
        action(editor.get(), "mnuImprimer")->trigger();
        setAppDialogs(dialogs.get());
        QCOMPARE(printedOn, printerName);
        QCOMPARE(jobName, fileNameOfTitle(title));
        QVERIFY(prints.open(QIODevice::Append));
        const QStringList line = {fixtureName, title, instruction, withKey ? u"1"_s : u"0"_s};
        prints.write(line.join(u'\t').toUtf8() + '\n');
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
