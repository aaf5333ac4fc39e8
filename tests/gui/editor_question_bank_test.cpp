// "Exporter vers une banque de questions..." in the editors whose kind a
// platform's bank can hold, and "Importer des questions GIFT..." in the
// multiple-choice editor.
#include "core/text/Cp1252.h"
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/KindTable.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFiles.h"

#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace harness;
using test_files::writeBytes;

namespace {

// Runs the question bank export and the GIFT import through their menu items, with scripted
// answers to the dialogs. The exports are compared with the converter's files; the imports are
// judged by the rows they leave in the grid and by the exact notice the teacher reads. Where both
// directions meet, an exported file is read into a second editor and must give the same exercise.
// Answers are scripted before the item is triggered, and clear() comes between two commands of one
// test, so that the positions in shown() count from the latest command. Grid rows are numbered
// from 1 in the notices but from 0 in the questions array.
const QString kBankFilter = u"GIFT (*.txt)|*.txt|Moodle XML (*.xml)|*.xml"_s;
const QString kGiftFilter = u"GIFT (*.gift *.txt)|*.gift *.txt"_s;
const QString kReplaceOrAdd =
    u"Remplacer les lignes de la grille, ou ajouter les questions après la dernière ligne remplie ?"_s;

// Builds count small questions, each closed by the blank line that separates questions in GIFT:
// giftOf(2) gives "Q1{=a ~b}" and "Q2{=a ~b}". The texts Q1, Q2 and so on let a test tell which
// question landed in which row.
QByteArray giftOf(int count)
{
    QByteArray gift;
    for (int n = 1; n <= count; ++n)
        gift += "Q" + QByteArray::number(n) + "{=a ~b}\n\n";
    return gift;
}

// Fills all ten rows with texts full of the characters GIFT gives a meaning to, along with HTML
// tags and an entity. For n = 0 the answer is "=bon1" and the choices are "#faux1", "=bon1" and
// "&amp;autre1". The right answer is the second choice, so an import that always took the first
// one would show.
MultipleChoiceExercise tenRows()
{
    MultipleChoiceExercise exercise;
    for (int n = 0; n < 10; ++n) {
        const QString k = QString::number(n + 1);
        exercise.questions[n] = {
            u"<b>Q</b>%1 {x} : ~y ?"_s.arg(k), u"=bon"_s + k, {u"#faux"_s + k, u"=bon"_s + k, u"&amp;autre"_s + k}};
    }
    return exercise;
}

} // namespace

class EditorQuestionBankTest : public DialogsTest
{
    Q_OBJECT

    QTemporaryDir teacherDir;

private slots:
    void init() { startDialogs(); }
    void cleanup() { checkDialogs(); }

    void writesTheConvertersFiles_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("suffix");
        for (const kind_table::Row &row : kind_table::rows()) {
            // The kind table decides which fixtures are exported, so a kind whose entry changes
            // there joins or leaves this test without an edit here.
            if (!kind_table::expected(row, "questionBank").toBool())
                continue;
            const QString &fixture = row.fixtureName;
            QTest::addRow("%s GIFT", qPrintable(fixture)) << fixture << u"--gift"_s << u".gift.txt"_s;
            QTest::addRow("%s Moodle XML", qPrintable(fixture)) << fixture << u"--moodle-xml"_s << u".moodle.xml"_s;
        }
    }
    void writesTheConvertersFiles()
    {
        QFETCH(QString, fixtureName);
        QFETCH(QString, option);
        QFETCH(QString, suffix);
        const std::unique_ptr<EditorWindow> editor = editorOnCopyOf(fixtureName, teacherDir.path());
        QVERIFY(editor);
        const QString exercise = editor->document().path();
        // The converter is run without an output name, so its file is looked for beside the
        // exercise, under the exercise's base name with the suffix of the format.
        const QString fromConverter = QDir(teacherDir.path()).filePath(QFileInfo(exercise).completeBaseName() + suffix);
        QFile::remove(fromConverter);
        QCOMPARE(QProcess::execute(QStringLiteral(LEXIMA_CONVERTER), {option, exercise}), 0);

        // The chosen name's extension picks the format.
        const QString fromEditor = teacherDir.filePath(u"editeur"_s + suffix);
        // The folder is shared by the rows of this test; a file left here would bring up the
        // replace question.
        QFile::remove(fromEditor);
        dialogs->answerFileName(fromEditor);
        action(editor.get(), "mnuBanque")->trigger();
        QCOMPARE(dialogs->shown().at(0).text, kBankFilter);
        // The proposed name ends in .gift.txt in the Moodle XML rows too; there, only the scripted
        // name asks for XML.
        QCOMPARE(dialogs->shown().at(0).initialName,
                 QDir(teacherDir.path()).filePath(QFileInfo(exercise).completeBaseName() + u".gift.txt"_s));
        QCOMPARE(dialogs->messages(), QStringList{u"L'exportation est terminée."_s});
        QCOMPARE(fileBytes(fromEditor), fileBytes(fromConverter));
    }

    // The word path's squares are no question type of the platforms.
    void onlyTheKindsWithQuestionsOfferTheExport()
    {
        for (const kind_table::Row &row : kind_table::rows()) {
            const std::unique_ptr<EditorWindow> editor(editorKindForPath(row.fixture)->create());
            editor->setAttribute(Qt::WA_DeleteOnClose, false);
            // For the other kinds the item must be absent altogether, not merely disabled.
            const bool offered = editor->findChild<QAction *>(u"mnuBanque"_s) != nullptr;
            QVERIFY2(offered == kind_table::expected(row, "questionBank").toBool(), qPrintable(row.folder));
        }
    }

    void tellsWhatWasLeftOutAndAsksBeforeReplacing()
    {
        MultipleChoiceEditor editor;
        MultipleChoiceExercise exercise;
        exercise.questions[1] = {u"Q"_s, u"a"_s, {u"a"_s, u"b"_s, u""_s}};
        exercise.questions[4] = {u"Sans réponse"_s, u""_s, {u"a"_s, u"b"_s, u""_s}};
        exercise.questions[6] = {u"Un seul choix"_s, u"a"_s, {u"a"_s, u""_s, u""_s}};
        editor.setExercise(exercise);
        const QString bank = teacherDir.filePath(u"sans nom.xml"_s);
        QFile::remove(bank);
        dialogs->answerFileName(bank);
        action(&editor, "mnuBanque")->trigger();
        QCOMPARE(dialogs->messages(), QStringList{u"L'exportation est terminée.\nLes lignes 5, 7 ne sont pas "
                                                  "exportées : la réponse exacte doit être l'un d'au moins deux "
                                                  "choix différents."_s});
        // Without an exercise file the chosen name names the category.
        const QByteArray written = fileBytes(bank);
        QVERIFY(written.contains("<text><![CDATA[$course$/top/sans nom]]></text>"));

        dialogs->clear();
        // With no question at all the command ends in a refusal, so no file name is scripted for
        // it.
        editor.setExercise({});
        action(&editor, "mnuBanque")->trigger();
        QCOMPARE(dialogs->messages(), QStringList{u"L'exercice n'est pas exporté : il n'a aucune question "
                                                  "complète, avec sa réponse exacte."_s});

        dialogs->clear();
        editor.setExercise(exercise);
        dialogs->answerFileName(bank);
        dialogs->answerNo();
        action(&editor, "mnuBanque")->trigger();
        // The name given at the first export is proposed again, even though a refused export came
        // in between.
        QCOMPARE(dialogs->shown().at(0).initialName, bank);
        QCOMPARE(dialogs->shown().at(1).title, u"Fichier existant"_s);
        QVERIFY(dialogs->messages().isEmpty());
        // Answering No leaves the earlier bank as it was, byte for byte.
        QCOMPARE(fileBytes(bank), written);
    }

    // Exports from one editor and imports into another, so the rows compared at the end can only
    // have come through the file.
    void importFillsTheGridWithWhatAnExportWrote()
    {
        MultipleChoiceEditor editor;
        editor.setExercise(tenRows());
        const QString bank = teacherDir.filePath(u"aller-retour.gift.txt"_s);
        QFile::remove(bank);
        dialogs->answerFileName(bank);
        action(&editor, "mnuBanque")->trigger();

        // Its grid is empty, so the import has nothing to ask about and the file name is the only
        // answer scripted.
        MultipleChoiceEditor other;
        dialogs->clear();
        dialogs->answerFileName(bank);
        action(&other, "mnuImportGift")->trigger();
        QCOMPARE(dialogs->shown().at(0).text, kGiftFilter);
        QCOMPARE(dialogs->messages(),
                 QStringList{u"10 questions importées, lignes 1 à 10 : le texte, la bonne réponse et les choix de "
                             "chacune.\nNe sont pas repris : les titres (::titre::) et les catégories ($CATEGORY)."_s});
        // Compares whole exercises: a special character escaped on export but not restored on
        // import, or a choice out of order, fails here.
        QCOMPARE(other.exercise(), tenRows());
    }

    // Makes four imports into the same editor. The first fills three rows, which then serve as the
    // reference: a file with no usable question, a picture and a missing file must each leave them
    // untouched.
    void importTellsWhatItLeftAndKeepsTheGridWhenNothingFits()
    {
        MultipleChoiceEditor editor;
        dialogs->answerFileName(QStringLiteral(LEXIMA_FIXTURES "/question_bank/questions.gift.txt"));
        action(&editor, "mnuImportGift")->trigger();
        // The refused questions go by their place in the file, 4 to 6, while the imported ones go
        // by the grid lines they fill, 1 to 3.
        QCOMPARE(
            dialogs->messages(),
            QStringList{u"3 questions importées, lignes 1 à 3 : le texte, la bonne réponse et les choix de "
                        "chacune.\nNe sont pas repris : les titres (::titre::), les commentaires des réponses (#) "
                        "et les catégories ($CATEGORY).\n3 questions ne sont pas importées :\n– la question 4 « Vrai "
                        "ou faux » : ce n'est pas une question à choix multiple ;\n– la question 5 « Plusieurs » : "
                        "elle n'a pas une seule bonne réponse ;\n– la question 6 « Quatre choix » : elle a plus de "
                        "trois choix."_s});
        const MultipleChoiceExercise imported = editor.exercise();
        QCOMPARE(imported.questions[0], (MultipleChoiceQuestion{u"Quelle est la capitale de la <b>France</b> ?"_s,
                                                                u"Paris"_s,
                                                                {u"Paris"_s, u"Lyon"_s, u"Marseille"_s}}));
        // The answers stand inside the sentence in this question, and the grid's text shows the
        // gap as a run of underscores.
        QCOMPARE(imported.questions[1], (MultipleChoiceQuestion{u"Le plus long fleuve de France est _____ ."_s,
                                                                u"la Loire"_s,
                                                                {u"la Seine"_s, u"la Loire"_s, u"le Rhône"_s}}));
        // Only two choices, so the third stays empty; the signs ~ and # inside them arrive as
        // plain text.
        QCOMPARE(imported.questions[2],
                 (MultipleChoiceQuestion{
                     u"Que vaut a = b {x} : 1 ?"_s, u"un ~ deux"_s, {u"un ~ deux"_s, u"trois # quatre"_s, u""_s}}));
        // The refused questions leave no half-filled row behind the imported ones.
        QCOMPARE(imported.questions[3], MultipleChoiceQuestion{});

        const QString nothing = teacherDir.filePath(u"rien.gift.txt"_s);
        QFile file(nothing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A true-or-false question, the only one in the file. The grid has rows by now, yet no
        // answer about replacing them is scripted, since there is nothing to put in their place.
        file.write("Vrai ?{T}\n");
        file.close();
        dialogs->clear();
        dialogs->answerFileName(nothing);
        action(&editor, "mnuImportGift")->trigger();
        QCOMPARE(dialogs->messages(), QStringList{u"Aucune question n'est importée : le fichier ne contient pas de "
                                                  "question à choix multiple avec une seule bonne réponse et au plus "
                                                  "trois choix.\n1 question n'est pas importée :\n– la question "
                                                  "1 : ce n'est pas une question à choix multiple."_s});
        QCOMPARE(editor.exercise(), imported);

        // A picture: said, rather than "no question".
        QVERIFY(writeBytes(nothing, "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"_ba));
        dialogs->clear();
        dialogs->answerFileName(nothing);
        action(&editor, "mnuImportGift")->trigger();
        QCOMPARE(dialogs->warnings(), QStringList{u"Le fichier %1 n'est pas un fichier texte : il ne contient pas de "
                                                  "questions GIFT."_s.arg(QDir::toNativeSeparators(nothing))});
        QCOMPARE(editor.exercise(), imported);

        dialogs->clear();
        dialogs->answerFileName(teacherDir.filePath(u"absent.gift.txt"_s));
        action(&editor, "mnuImportGift")->trigger();
        // Only the number of warnings is checked for a missing file, not the wording.
        QCOMPARE(dialogs->warnings().size(), 1);
        QCOMPARE(editor.exercise(), imported);
    }

    // The teacher's rows are never lost without a word: replaced, kept
    // with the questions after the last one, or the import given up.
    void importAsksBeforeReplacingTheTeachersRows_data()
    {
        // The answer travels as an int and is cast back to Dialogs::Answer in the test.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("questions"); // the grid's questions after it
        QTest::addColumn<QString>("notice");
        const QString filled = u"À moi"_s;
        // Seven questions take rows 1 to 7, and the teacher's rows 2 and 5 are both gone.
        QTest::newRow("Remplacer") << int(Dialogs::Answer::Yes)
                                   << QStringList{u"Q1"_s, u"Q2"_s, u"Q3"_s, u"Q4"_s, u"Q5"_s,
                                                  u"Q6"_s, u"Q7"_s, u""_s,   u""_s,   u""_s}
                                   << u"7 questions importées, lignes 1 à 7 : le texte, la bonne réponse et les "
                                      "choix de chacune."_s;
        // The last filled row is 5, so rows 6 to 10 are free: five questions fit and the sixth and
        // seventh are named as left over. The empty rows 1, 3 and 4 are not used to make room.
        QTest::newRow("Ajouter") << int(Dialogs::Answer::No) << QStringList{u""_s,   filled,  u""_s,   u""_s,   filled,
                                                                            u"Q1"_s, u"Q2"_s, u"Q3"_s, u"Q4"_s, u"Q5"_s}
                                 << u"5 questions importées, lignes 6 à 10 : le texte, la bonne réponse et les choix "
                                    "de chacune.\n2 questions ne tiennent pas dans la grille : la question 6 et la "
                                    "question 7."_s;
        // An empty notice stands for no message at all.
        QTest::newRow("Annuler") << int(Dialogs::Answer::Cancel)
                                 << QStringList{u""_s, filled, u""_s, u""_s, filled, u""_s, u""_s, u""_s, u""_s, u""_s}
                                 << QString();
    }
    void importAsksBeforeReplacingTheTeachersRows()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, questions);
        QFETCH(QString, notice);
        const QString gift = teacherDir.filePath(u"sept.gift"_s);
        QVERIFY(writeBytes(gift, giftOf(7)));
        MultipleChoiceEditor editor;
        MultipleChoiceExercise mine;
        mine.questions[1].question = u"À moi"_s;
        // The choices have a gap in the middle, which must still be there after an Add.
        mine.questions[4] = {u"À moi"_s, u"x"_s, {u"x"_s, u""_s, u"y"_s}};
        editor.setExercise(mine);
        dialogs->answerFileName(gift);
        dialogs->answer(Dialogs::Answer(answer));
        action(&editor, "mnuImportGift")->trigger();
        // The file dialog comes first and the question second, so the teacher chooses a file
        // before deciding about the rows.
        QCOMPARE(dialogs->shown().at(1).kind, ScriptedDialogs::Kind::Choice);
        QCOMPARE(dialogs->shown().at(1).title, u"Remplacer|Ajouter"_s);
        QCOMPARE(dialogs->shown().at(1).text, kReplaceOrAdd);
        QCOMPARE(dialogs->messages(), notice.isEmpty() ? QStringList{} : QStringList{notice});
        const MultipleChoiceExercise after = editor.exercise();
        QStringList texts;
        for (const MultipleChoiceQuestion &row : after.questions)
            texts += row.question;
        QCOMPARE(texts, questions);
        // The list above holds only the question texts; this compares the answer and the choices
        // of the kept row as well.
        if (answer == int(Dialogs::Answer::No))
            QCOMPARE(after.questions[4], mine.questions[4]);

        // An empty grid has nothing to lose: no question.
        MultipleChoiceEditor empty;
        dialogs->clear();
        dialogs->answerFileName(gift);
        action(&empty, "mnuImportGift")->trigger();
        // The two are the file dialog and the closing notice; a question about the rows would make
        // three.
        QCOMPARE(dialogs->shown().size(), 2);
        QCOMPARE(empty.exercise().questions[6].question, u"Q7"_s);
    }

    // Texts typed in the panel are asked about first: put in the grid,
    // they are a row the questions go after.
    void importSettlesThePanelFirst()
    {
        const QString gift = teacherDir.filePath(u"une.gift"_s);
        QVERIFY(writeBytes(gift, giftOf(1)));
        MultipleChoiceEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Row 3 of the grid is questions[2], row 0 of the widget not being an exercise row.
        clickCell(&editor, 3, 1);
        for (const char *box : {"Text2", "Text3"})
            child<QLineEdit>(&editor, box)->setText(u"oubli"_s);
        // Yes puts the panel's texts in the grid, then comes the file name, and No means Add in
        // the last question. The checks on shown() hold the command to that order.
        dialogs->answer(Dialogs::Answer::Yes);
        dialogs->answerFileName(gift);
        dialogs->answer(Dialogs::Answer::No);
        action(&editor, "mnuImportGift")->trigger();
        QCOMPARE(dialogs->shown().at(0).kind, ScriptedDialogs::Kind::YesNoCancel);
        QCOMPARE(dialogs->shown().at(2).kind, ScriptedDialogs::Kind::Choice);
        QCOMPARE(editor.exercise().questions[2].exactAnswer, u"oubli"_s);
        // Row 3 has no question text, only an answer and a choice, yet it counts as filled: Q1
        // goes into row 4.
        QCOMPARE(editor.exercise().questions[3].question, u"Q1"_s);
    }

    // Whatever a teacher's text editor saved, the accents arrive.
    void importReadsTheFilesEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("notice");
        // The œ is in Windows-1252 but not in Latin-1, so reading the file as Latin-1 would not
        // pass.
        const QString gift = u"::Accents::Complétez « l'école » ?{=été ~œuvre}"_s;
        const QString imported = u"1 question importée, ligne 1 : son texte, sa bonne réponse et ses choix.\nNe sont "
                                 "pas repris : les titres (::titre::)."_s;
        QTest::newRow("UTF-8") << gift.toUtf8() << imported;
        // The byte order mark is asked for explicitly, so the bytes announce themselves as UTF-16.
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16") << QByteArray(utf16(gift)) << imported;
        // Here each accented letter is a single byte, and the sequence is not valid UTF-8. The
        // texts must still arrive whole, with one more line in the notice to say how the file was
        // read.
        QTest::newRow("Windows-1252") << cp1252::encode(gift)
                                      << imported + u"\nLe fichier n'est pas en UTF-8 : il a été lu en Windows-1252."_s;
    }
    void importReadsTheFilesEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, notice);
        const QString gift = teacherDir.filePath(u"accents.txt"_s);
        QVERIFY(writeBytes(gift, bytes));
        MultipleChoiceEditor editor;
        dialogs->answerFileName(gift);
        action(&editor, "mnuImportGift")->trigger();
        QCOMPARE(dialogs->messages(), QStringList{notice});
        // The same row is expected from all three encodings; only the notice may differ.
        QCOMPARE(editor.exercise().questions[0],
                 (MultipleChoiceQuestion{u"Complétez « l'école » ?"_s, u"été"_s, {u"été"_s, u"œuvre"_s, u""_s}}));
    }

    void itemsStandAboveClose()
    {
        MultipleChoiceEditor editor;
        auto *file = editor.findChild<QMenu *>(u"fichier"_s);
        QVERIFY(file);
        QStringList names;
        for (const QAction *item : file->actions())
            names += item->objectName();
        QStringList expected{u"mnuScorm"_s,     u"mnuBanque"_s, u"mnuSeance"_s, u"mnuImportGift"_s,
                             u"mnuImportCsv"_s, u"blanc01"_s,   u"fermer"_s};
        // The comparison runs from mnuScorm to the end of the menu, so an item added after fermer
        // fails, while those before mnuScorm are free to change.
        QCOMPARE(names.mid(names.indexOf(u"mnuScorm"_s)), expected);
    }
};

QTEST_MAIN(EditorQuestionBankTest)
#include "editor_question_bank_test.moc"
