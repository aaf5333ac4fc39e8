#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace harness;

namespace {

const QString kTlbFilter = QStringLiteral("Fichiers exercices (*.TLB)|*.TLB");
const QString kSaved = QStringLiteral("L'enregistrement est terminé.");

} // namespace

class MultipleChoiceEditorTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    MultipleChoiceEditor *editor = nullptr;
    std::unique_ptr<QTemporaryDir> tempDir;

    QString cell(int row, int column) const
    {
        return cellText(editor, row, column);
    }
    void fillPanel(const QString &question, const QString &answer, const QStringList &choices)
    {
        child<QPlainTextEdit>(editor, "Text1")->setPlainText(question);
        child<QLineEdit>(editor, "Text2")->setText(answer);
        for (int n = 0; n < 3; ++n)
            child<QLineEdit>(editor, qPrintable(QString("Text%1").arg(n + 3)))->setText(choices[n]);
    }
    void writeRow(int row, const QString &question, const QString &answer, const QStringList &choices)
    {
        clickCell(editor, row, 1);
        fillPanel(question, answer, choices);
        click(editor, "Command3");
    }
    bool panelVisible() const { return child<QFrame>(editor, "Frame2")->isVisible(); }

private slots:
    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        tempDir = std::make_unique<QTemporaryDir>();
        editor = new MultipleChoiceEditor;
        editor->show();
    }
    void cleanup()
    {
        QVERIFY(dialogs->allAnswered());
        QVERIFY(pointerIsNormal());
        delete editor;
        dialogs.reset();
    }

    void startsEmptyWithCaptionsAndSaveDisabled()
    {
        QCOMPARE(editor->objectName(), "frmchoixmultiple");
        QCOMPARE(editor->windowTitle(), "Tavrona Lexima - Choix multiple");
        QVERIFY(!panelVisible());
        QVERIFY(!action(editor, "enregistrement")->isEnabled());
        QCOMPARE(editor->document().path(), QString());
        const QStringList captions = {u"Numéro"_qs, "Question", u"Réponse exacte"_qs, "Choix 1", "Choix 2",
                                      "Choix 3"};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(cell(0, c), captions[c]);
        QCOMPARE(cell(10, 0), "10");
        QCOMPARE(editor->exercise(), MultipleChoiceExercise{});
        QCOMPARE(action(editor, "ouvrir")->text(), "Editer un exercice");
        QCOMPARE(action(editor, "Enregistrer")->text(), "Enregistrer sous...");
        QCOMPARE(action(editor, "creationhtml")->text(), "Conversion HTML");
        QCOMPARE(action(editor, "fermer")->text(), "&Fermer");
        QCOMPARE(action(editor, "about")->text(), "&A propos de...");
    }

    void exactAnswerMustBeOneOfTheChoices_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("case counts") << "Paris" << QStringList{"paris", "Rome", "Berne"} << false;
        QTest::newRow("trailing space counts") << "Paris " << QStringList{"Paris", "Rome", "Berne"} << false;
        QTest::newRow("third choice only") << "Berne" << QStringList{"Paris", "Rome", "Berne"} << true;
        QTest::newRow("first choice") << "Paris" << QStringList{"Paris", "Rome", "Berne"} << true;
        QTest::newRow("all empty") << "" << QStringList{"", "", ""} << true;
    }
    void exactAnswerMustBeOneOfTheChoices()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, choices);
        QFETCH(bool, accepted);
        clickCell(editor, 3, 2);
        QVERIFY(panelVisible());
        QCOMPARE(child<QLineEdit>(editor, "Text6")->text(), "3");
        fillPanel("Capitale ?", answer, choices);
        click(editor, "Command3");
        if (accepted) {
            QVERIFY(dialogs->messages().isEmpty());
            QVERIFY(!panelVisible());
            QCOMPARE(cell(3, 2), answer);
            QCOMPARE(cell(3, 5), choices[2]);
        } else {
            QCOMPARE(dialogs->messages(),
                     QStringList{u"La réponse exacte ne se trouve pas dans la liste des choix!"_qs});
            QVERIFY(panelVisible());
            QCOMPARE(cell(3, 1), QString());
            QCOMPARE(child<QLineEdit>(editor, "Text2")->text(), answer);
        }
    }

    void clickFillsPanelAndWritesBackUnchanged()
    {
        writeRow(4, "Q4", "b", {"a", "b", "c"});
        const MultipleChoiceExercise before = editor->exercise();
        clickCell(editor, 4, 5);
        QCOMPARE(child<QPlainTextEdit>(editor, "Text1")->toPlainText(), "Q4");
        QCOMPARE(child<QLineEdit>(editor, "Text4")->text(), "b");
        click(editor, "Command3");
        QCOMPARE(editor->exercise(), before);
        QVERIFY(!panelVisible());
    }

    void questionStaysOnOneLineAndRefusesForeignCharacters()
    {
        clickCell(editor, 1, 1);
        auto *question = child<QPlainTextEdit>(editor, "Text1");
        question->setPlainText(QString());
        QTest::keyClicks(question, "ab");
        QTest::keyClick(question, Qt::Key_Return);
        QTest::keyClicks(question, "c");
        question->insertPlainText(u"dΩe"_qs);
        QCOMPARE(question->toPlainText(), "ab cde");
        QCOMPARE(question->property("refusedCharacter").toString(), u"Ω"_qs);
        auto *answer = child<QLineEdit>(editor, "Text2");
        answer->insert(u"x€Ωy"_qs);
        QCOMPARE(answer->text(), u"x€y"_qs);

        // A refused character typed mid-text leaves the cursor where it was.
        answer->setCursorPosition(1);
        QTest::sendKeyEvent(QTest::Click, answer, Qt::Key_unknown, u"Ω"_qs, {});
        QCOMPARE(answer->text(), u"x€y"_qs);
        QCOMPARE(answer->cursorPosition(), 1);
        QTest::keyClicks(answer, "z");
        QCOMPARE(answer->text(), u"xz€y"_qs);
    }

    void saveButtonSavesAsThenSavesInPlace()
    {
        const QString path = tempDir->filePath("vide.TLB");
        dialogs->answerFileName(path);
        click(editor, "Command4");
        QCOMPARE(dialogs->shown().first().text, kTlbFilter);
        QCOMPARE(fileBytes(path), QByteArray("\r\n").repeated(50));
        QCOMPARE(dialogs->messages(), QStringList{kSaved});
        QCOMPARE(editor->document().path(), path);
        QVERIFY(action(editor, "enregistrement")->isEnabled());

        dialogs->clear();
        writeRow(1, "Q", "a", {"a", "b", "c"});
        click(editor, "Command4");
        QCOMPARE(dialogs->messages(), QStringList{kSaved});
        QCOMPARE(dialogs->shown().size(), 1); // no dialog, no question
        QVERIFY(fileBytes(path).startsWith("Q\r\na\r\na\r\nb\r\nc\r\n"));
    }

    void saveAsOverExistingFileAsksFirst()
    {
        const QString path = tempDir->filePath("existant.TLB");
        QVERIFY(writeBytes(path, "ancien"));
        dialogs->answerFileName(path);
        dialogs->answerNo();
        action(editor, "Enregistrer")->trigger();
        QCOMPARE(dialogs->shown().at(1).title, "Fichier existant");
        QCOMPARE(dialogs->shown().at(1).text, path + u" existe.\r\nDésirez-vous l'écraser?"_qs);
        QCOMPARE(fileBytes(path), QByteArray("ancien"));
        QCOMPARE(editor->document().path(), QString());
        QVERIFY(!action(editor, "enregistrement")->isEnabled());

        dialogs->answerFileName(path);
        dialogs->answerYes();
        action(editor, "Enregistrer")->trigger();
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

    void nameWithoutExtensionIsKept()
    {
        const QString path = tempDir->filePath("sans_extension");
        dialogs->answerFileName(path);
        action(editor, "Enregistrer")->trigger();
        QVERIFY(QFile::exists(path));
        QCOMPARE(QDir(tempDir->path()).entryList(QDir::Files), QStringList{"sans_extension"});
    }

    void openReplacesGridAndLeavesPanelAlone()
    {
        const QString path = tempDir->filePath("trois.TLB");
        QVERIFY(writeBytes(path, "Question\r\nrep\r\nrep"));
        writeRow(5, "ancienne", "x", {"x", "y", "z"});
        clickCell(editor, 2, 1);
        fillPanel("en cours", "p", {"p", "q", "r"});

        dialogs->answerFileName(path);
        action(editor, "ouvrir")->trigger();
        QCOMPARE(cell(1, 1), "Question");
        QCOMPARE(cell(1, 3), "rep");
        QCOMPARE(cell(5, 1), QString());
        QCOMPARE(cell(0, 1), "Question");
        QCOMPARE(editor->document().path(), path);
        QVERIFY(action(editor, "enregistrement")->isEnabled());
        QVERIFY(panelVisible());
        QCOMPARE(child<QPlainTextEdit>(editor, "Text1")->toPlainText(), "en cours");

        click(editor, "Command3");
        QCOMPARE(cell(2, 1), "en cours");

        dialogs->cancelFileDialog();
        action(editor, "ouvrir")->trigger();
        QCOMPARE(cell(2, 1), "en cours");
    }

    void emptyFileOpensAsEmptyExercise()
    {
        const QString path = tempDir->filePath("vide.TLB");
        QVERIFY(writeBytes(path, ""));
        writeRow(1, "Q", "a", {"a", "b", "c"});
        dialogs->answerFileName(path);
        action(editor, "ouvrir")->trigger();
        QCOMPARE(editor->exercise(), MultipleChoiceExercise{});
        QCOMPARE(editor->document().path(), path);
        QVERIFY(action(editor, "enregistrement")->isEnabled());
    }

    void failedSaveKeepsOldFileAndDocument()
    {
        const QString path = tempDir->filePath("garde.TLB");
        dialogs->answerFileName(path);
        action(editor, "Enregistrer")->trigger();
        const QByteArray saved = fileBytes(path);

        dialogs->clear();
        const QString missing = tempDir->filePath("absent/dossier.TLB");
        dialogs->answerFileName(missing);
        writeRow(1, "Q", "a", {"a", "b", "c"});
        action(editor, "Enregistrer")->trigger();
        QCOMPARE(dialogs->warnings().size(), 1);
        QVERIFY(dialogs->warnings().first().contains(QDir::toNativeSeparators(missing)));
        QCOMPARE(editor->document().path(), path);
        QCOMPARE(fileBytes(path), saved);

        dialogs->clear();
        dialogs->answerFileName(tempDir->path()); // a folder
        dialogs->answerYes();
        action(editor, "Enregistrer")->trigger();
        QCOMPARE(dialogs->warnings().size(), 1);
        QCOMPARE(editor->document().path(), path);
    }

    void failedOpenChangesNothing()
    {
        writeRow(1, "Q", "a", {"a", "b", "c"});
        const MultipleChoiceExercise before = editor->exercise();
        const QString missing = tempDir->filePath("disparu.TLB");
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
        const QString page = tempDir->filePath("page.HTML");
        dialogs->answerFileName(page);
        click(editor, "Command5");
        QCOMPARE(dialogs->shown().at(0).text, "Fichiers HTML (*.HTML)|*.HTML");
        QCOMPARE(dialogs->shown().at(0).initialName, QString());
        QCOMPARE(dialogs->messages(), QStringList{u"La conversion est terminée."_qs});
        QVERIFY(fileBytes(page).endsWith("</body></html>\r\n"));

        dialogs->clear();
        dialogs->answerFileName(page);
        dialogs->answerNo();
        action(editor, "creationhtml")->trigger();
        QCOMPARE(dialogs->shown().at(0).initialName, page);
        QCOMPARE(dialogs->shown().at(1).title, "Fichier existant");
        QVERIFY(dialogs->messages().isEmpty());
        QCOMPARE(editor->pageWriter().pagePath(), page);
        // Converting touches neither the exercise file nor its state.
        QCOMPARE(editor->document().path(), QString());
    }

    void editorPageEqualsConverterPage()
    {
        const QString exercise = QStringLiteral(LEXIMA_FIXTURES "/multiple_choice/capitales.TLB");
        dialogs->answerFileName(exercise);
        action(editor, "ouvrir")->trigger();
        const QString fromEditor = tempDir->filePath("editeur.HTML");
        dialogs->answerFileName(fromEditor);
        click(editor, "Command5");

        const QString fromConverter = tempDir->filePath("convertisseur.HTML");
        QCOMPARE(QProcess::execute(QStringLiteral(LEXIMA_CONVERTER), {"-o", fromConverter, exercise}), 0);
        QVERIFY(!fileBytes(fromEditor).isEmpty());
        QCOMPARE(fileBytes(fromEditor), fileBytes(fromConverter));
    }
};

QTEST_MAIN(MultipleChoiceEditorTest)
#include "multiple_choice_editor_test.moc"
