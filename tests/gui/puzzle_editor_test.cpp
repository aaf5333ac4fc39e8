/*
 * Drives the puzzle editor as a teacher would, by clicks, typing and menu actions, and checks the
 * result in the exercise it holds, in its grid, in the saved bytes and in the HTML page. Widgets
 * are found by object name, so renaming one breaks these tests. Dialogs are scripted: an answer
 * has to be queued before the action that asks for it. Each test starts from a new editor and an
 * empty temporary directory.
 */
#include "core/exercises/puzzle/PuzzlePage.h"
#include "core/page/PageText.h"
#include "core/text/Cp1252.h"
#include "gui/editor/TextBoxes.h"
#include "gui/exercises/puzzle/PuzzleEditor.h"
#include "tests/support/EditorHarness.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace harness;

namespace {

// Fills each item with its own numbered texts, so that a swapped row or column shows in a
// comparison. The numbers start at 1: items[3] holds "Phrase 4" and "réponse 4".
PuzzleExercise sample()
{
    PuzzleExercise e;
    for (int n = 0; n < PuzzleExercise::kItemCount; ++n)
        e.items[n] = {QStringLiteral("Phrase %1").arg(n + 1), QStringLiteral("réponse %1").arg(n + 1)};
    // The break is CR LF and no break ends the text, so comparing a whole exercise with the sample
    // also checks that the source pane gives its breaks back in that form.
    e.sourceText = u"Maître Corbeau,\r\nsur un arbre perché."_qs;
    return e;
}

} // namespace

class PuzzleEditorTest : public EditorTest<PuzzleEditor>
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tempDir;

    // Row 0 is the header and column 0 the row number, so row n of the grid shows items[n - 1].
    QString cell(int row, int column) const { return cellText(editor, row, column); }
    QPlainTextEdit *phrase() const { return child<QPlainTextEdit>(editor, "text2"); }
    QLineEdit *answer() const { return child<QLineEdit>(editor, "text5"); }
    QPlainTextEdit *sourcePane() const { return child<QPlainTextEdit>(editor, "txtFichier"); }
    bool panelVisible() const { return child<QFrame>(editor, "Frame2")->isVisible(); }

    // Queues the file name first, as the action asks for it while it runs, and returns the full
    // path for reading the bytes back.
    QString saveAs(const QString &name)
    {
        const QString path = tempDir->filePath(name);
        dialogs->answerFileName(path);
        action(editor, "enregistrer")->trigger();
        return path;
    }
    // If the editor holds work that it will ask about, the test must queue that answer before
    // calling this.
    void open(const QString &path)
    {
        dialogs->answerFileName(path);
        action(editor, "Ouvrir")->trigger();
    }

private slots:
    // Qt Test runs this before each test function, and again for each row of a data-driven one.
    void init()
    {
        tempDir = std::make_unique<QTemporaryDir>();
        openEditor();
    }
    // The editor goes before the directory that holds the files it has opened or saved.
    void cleanup()
    {
        closeEditor();
        tempDir.reset();
    }

    void startsEmptyWithItsCaptionsAndMenus()
    {
        QCOMPARE(editor->objectName(), u"frmpuzzle"_s);
        QCOMPARE(editor->windowTitle(), u"Tavrona Lexima - Le Puzzle[*]"_s);
        QCOMPARE(editor->exercise(), PuzzleExercise{});
        QVERIFY(!panelVisible());
        QCOMPARE(child<QTableWidget>(editor, "grille01")->columnCount(), 3);
        QCOMPARE(cell(0, 0), u"Numéro"_qs);
        QCOMPARE(cell(0, 1), u" (segments de) Phrases"_s);
        QCOMPARE(cell(0, 2), u"Réponses - Traductions"_qs);
        QCOMPARE(cell(10, 0), u"10"_s);
        QCOMPARE(child<QGroupBox>(editor, "Liste01")->title(), u"Texte :"_s);
        QCOMPARE(child<QGroupBox>(editor, "Frame1")->title(), u"Questions - réponses"_qs);
        QCOMPARE(child<QLabel>(editor, "Label1")->text(), u"Phrase:"_s);
        QCOMPARE(child<QLabel>(editor, "Label4")->text(), u"Réponse :"_qs);
        QCOMPARE(child<QPushButton>(editor, "Command3")->text(), u"Ajouter/Modifier"_s);

        const QList<QAction *> items = child<QMenu>(editor, "fichier")->actions();
        QStringList names;
        QStringList captions;
        for (const QAction *item : items) {
            names += item->objectName();
            captions += item->text();
        }
        // Both lists follow the order of the menu, so the same index is the same entry. The
        // separators "fb02" and "fb01" count as entries too and have an empty caption.
        QStringList expectedNames{u"Ouvrir"_s,         u"fb02"_s,
                                  u"enregistrement"_s, u"enregistrer"_s,
                                  u"creationhtml"_s,   u"mnuConversionAdaptee"_s,
                                  u"mnuApercu"_s,      u"mnuApercuAdaptee"_s,
                                  u"mnuImprimer"_s,    u"mnuPdf"_s,
                                  u"mnuScorm"_s,       u"mnuBanque"_s,
                                  u"mnuSeance"_s,      u"mnuImportCsv"_s,
                                  u"fb01"_s,           u"Fermer"_s};
        QStringList expectedCaptions{u"E&diter un exercice"_s,
                                     u""_s,
                                     u"&Enregistrer"_s,
                                     u"E&nregistrer sous..."_s,
                                     u"&Conversion HTML"_s,
                                     u"Conversion &HTML pour tous les écrans..."_s,
                                     u"&Aperçu de la page"_s,
                                     u"Aperçu de la page pour &tous les écrans"_s,
                                     u"&Imprimer..."_s,
                                     u"Exporter en &PDF..."_s,
                                     u"Exporter pour une plate-forme (&SCORM)..."_s,
                                     u"Exporter vers une &banque de questions..."_s,
                                     u"Séance en c&lasse..."_s,
                                     u"Importer &un tableur (CSV)..."_s,
                                     u""_s,
                                     u"&Fermer"_s};
        QCOMPARE(names, expectedNames);
        QCOMPARE(captions, expectedCaptions);
        // Plain saving stays disabled until the editor has a file to write to; opening one enables
        // it.
        QVERIFY(!action(editor, "enregistrement")->isEnabled());
        QCOMPARE(action(editor, "about")->text(), u"&A propos de..."_s);
    }

    // A click in any column opens the panel on that row, and "Command3" writes the panel back and
    // hides it.
    void clickedRowIsEditedAndWrittenBack()
    {
        editor->setExercise(sample());
        clickCell(editor, 4, 2);
        QVERIFY(panelVisible());
        QCOMPARE(child<QLineEdit>(editor, "Text6")->text(), u"4"_s);
        QCOMPARE(text_boxes::textWithCrLf(phrase()), u"Phrase 4"_s);
        QCOMPARE(answer()->text(), u"réponse 4"_qs);

        // The phrase is entered in three steps so that the box really holds a line break. Written
        // back, each break becomes one space: "Il tient", break, "un ..." gives "Il tient un ...",
        // and the CR LF pair in "fro\r\nmage" gives a single space, not two.
        phrase()->setPlainText(QString());
        QTest::keyClicks(phrase(), u"Il tient"_s);
        phrase()->insertPlainText(u"\n"_s);
        QTest::keyClicks(phrase(), u"un ..."_s);
        answer()->clear();
        answer()->insert(u"fro\r\nmage"_s);
        click(editor, "Command3");
        QVERIFY(!panelVisible());

        PuzzleExercise expected = sample();
        expected.items[3] = {u"Il tient un ..."_s, u"fro mage"_s};
        // Comparing the whole exercise also shows that the other items and the source text were
        // left alone.
        QCOMPARE(editor->exercise(), expected);
        QCOMPARE(cell(4, 0), u"4"_s);

        // Empty texts empty the row; nothing is checked.
        clickCell(editor, 7, 0);
        phrase()->clear();
        answer()->clear();
        click(editor, "Command3");
        QCOMPARE(editor->exercise().items[6], PuzzleItem{});
        QVERIFY(dialogs->messages().isEmpty());
    }

    void openReplacesItemsAndTextButLeavesThePanel()
    {
        editor->setExercise(sample());
        clickCell(editor, 2, 1);
        phrase()->setPlainText(u"en cours"_s);
        answer()->setText(u"encore"_s);

        // The panel's texts stay out of the grid, and in the panel.
        dialogs->answer(Dialogs::Answer::No);
        open(QStringLiteral(LEXIMA_FIXTURES "/puzzle/corbeau.TLD"));
        // Row 8 showed "Phrase 8" before, so its empty cell proves that the file's items replace
        // the old ones instead of being merged into them.
        QCOMPARE(cell(1, 1), u"Où le corbeau est-il perché ?"_qs);
        QCOMPARE(cell(8, 1), QString());
        QCOMPARE(cell(0, 1), u" (segments de) Phrases"_s);
        QVERIFY(editor->exercise().sourceText.startsWith(u"Maître Corbeau, sur un arbre perché,\r\n"_qs));
        QVERIFY(action(editor, "enregistrement")->isEnabled());
        QVERIFY(panelVisible());
        QCOMPARE(answer()->text(), u"encore"_s);

        // The panel still points at row 2, so its texts now go into items[1] of the exercise just
        // opened, while row 3 keeps what the file gave it.
        click(editor, "Command3");
        QCOMPARE(editor->exercise().items[1], (PuzzleItem{u"en cours"_s, u"encore"_s}));
        QCOMPARE(cell(3, 2), u"l'odeur"_s);
    }

    void sourceTextRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("no final break") << u"Maître Corbeau,\r\nsur un arbre perché."_qs;
        QTest::newRow("final break and blank line") << u"Un\r\n\r\nDeux\r\n"_s;
        // No-break spaces of French typography, guillemets, the euro sign.
        QTest::newRow("typography") << u"« Hé\u00a0! bonjour\u00a0», dit-il\u00a0: 5\u00a0€."_qs;
    }

    void sourceTextRoundTrip()
    {
        QFETCH(QString, text);
        PuzzleExercise e = sample();
        e.sourceText = text;
        editor->setExercise(e);
        const QString path = saveAs(u"texte.TLD"_s);
        const QByteArray saved = fileBytes(path);
        // The source text ends the file, followed by one added CR LF. "Un\r\n\r\nDeux\r\n"
        // therefore ends with two breaks on disk, and opening must take off exactly one for the
        // exercise to come back equal.
        QVERIFY(saved.endsWith(QByteArray(cp1252::encode(text) + "\r\n")));

        // Emptied first, so that what is compared next can only come from the file.
        editor->setExercise({});
        open(path);
        QCOMPARE(editor->exercise(), e);
        // Saves over the file just opened, without queuing a name; the bytes read earlier serve as
        // the reference.
        action(editor, "enregistrement")->trigger();
        QCOMPARE(fileBytes(path), saved);
    }

    void typedTextIsSavedWithCrLf()
    {
        QTest::keyClicks(sourcePane(), u"Il tenait"_s);
        QTest::keyClick(sourcePane(), Qt::Key_Return);
        QTest::keyClicks(sourcePane(), u"en son bec"_s);
        sourcePane()->insertPlainText(u" un fromage\u00a0Ω!"_qs);
        // Return and the pane's own breaks come out as CR LF. The no-break space exists in
        // Windows-1252 and stays; Ω does not, and is already gone from the exercise before any
        // saving.
        const QString expected = u"Il tenait\r\nen son bec un fromage\u00a0!"_qs;
        QCOMPARE(editor->exercise().sourceText, expected);
        // The twenty empty lines are the two texts of ten empty items, which are written even when
        // blank; the source text and its added break follow.
        QCOMPARE(fileBytes(saveAs(u"saisi.TLD"_s)),
                 QByteArray("\r\n").repeated(20) + cp1252::encode(QString(expected + u"\r\n"_s)));
    }

    void editorPageEqualsConverterPage()
    {
        editor->setExercise(sample());
        // The converter reads a file while the editor converts what it holds, so both must start
        // from the same saved exercise.
        const QString exercise = saveAs(u"exercice.TLD"_s);
        const QString fromEditor = tempDir->filePath(u"editeur.HTML"_s);
        dialogs->answerFileName(fromEditor);
        click(editor, "Command5");
        QCOMPARE(dialogs->messages().last(), u"La conversion est terminée."_qs);
        // Converting must not alter the exercise being edited.
        QCOMPARE(editor->exercise(), sample());

        const QString fromConverter = tempDir->filePath(u"convertisseur.HTML"_s);
        QCOMPARE(QProcess::execute(QStringLiteral(LEXIMA_CONVERTER), {u"-o"_s, fromConverter, exercise}), 0);
        QCOMPARE(fileBytes(fromEditor), fileBytes(fromConverter));
        // This page is built straight from the sample, with neither widgets nor a file between, so
        // the two programs cannot pass by merely agreeing with each other.
        QCOMPARE(fileBytes(fromEditor), page::toBytes(puzzle_page::build(sample())));
    }
};

// Makes a main() with a QApplication, which widgets need. As the class with Q_OBJECT is declared
// in a .cpp, its moc output has to be included after it.
QTEST_MAIN(PuzzleEditorTest)
#include "puzzle_editor_test.moc"
