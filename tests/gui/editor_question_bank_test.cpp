// "Exporter vers une banque de questions..." in the editors whose kind a
// platform's bank can hold, and "Importer des questions GIFT..." in the
// multiple-choice editor.
#include "gui/app/EditorKinds.h"
#include "gui/editor/EditorWindow.h"
#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"
#include "tests/support/EditorHarness.h"
#include "tests/support/KindTable.h"
#include "tests/support/ScriptedDialogs.h"

#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace harness;

namespace {

const QString kBankFilter = u"GIFT (*.txt)|*.txt|Moodle XML (*.xml)|*.xml"_s;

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
        const QString fromConverter = QDir(teacherDir.path()).filePath(QFileInfo(exercise).completeBaseName() + suffix);
        QFile::remove(fromConverter);
        QCOMPARE(QProcess::execute(QStringLiteral(LEXIMA_CONVERTER), {option, exercise}), 0);

        // The chosen name's extension picks the format.
        const QString fromEditor = teacherDir.filePath(u"editeur"_s + suffix);
        QFile::remove(fromEditor);
        dialogs->answerFileName(fromEditor);
        action(editor.get(), "mnuBanque")->trigger();
        QCOMPARE(dialogs->shown().at(0).text, kBankFilter);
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
        QVERIFY(written.contains("<text>$course$/top/sans nom</text>"));

        dialogs->clear();
        editor.setExercise({});
        action(&editor, "mnuBanque")->trigger();
        QCOMPARE(dialogs->messages(), QStringList{u"L'exercice n'est pas exporté : il n'a aucune question "
                                                  "complète, avec sa réponse exacte."_s});

        dialogs->clear();
        editor.setExercise(exercise);
        dialogs->answerFileName(bank);
        dialogs->answerNo();
        action(&editor, "mnuBanque")->trigger();
        QCOMPARE(dialogs->shown().at(0).initialName, bank);
        QCOMPARE(dialogs->shown().at(1).title, u"Fichier existant"_s);
        QVERIFY(dialogs->messages().isEmpty());
        QCOMPARE(fileBytes(bank), written);
    }

    void importFillsTheGridWithWhatAnExportWrote()
    {
        MultipleChoiceEditor editor;
        editor.setExercise(tenRows());
        const QString bank = teacherDir.filePath(u"aller-retour.gift.txt"_s);
        QFile::remove(bank);
        dialogs->answerFileName(bank);
        action(&editor, "mnuBanque")->trigger();

        MultipleChoiceEditor other;
        dialogs->clear();
        dialogs->answerFileName(bank);
        action(&other, "mnuImportGift")->trigger();
        QCOMPARE(dialogs->shown().at(0).text, u"GIFT (*.txt)|*.txt"_s);
        QCOMPARE(dialogs->messages(), QStringList{u"10 questions importées."_s});
        QCOMPARE(other.exercise(), tenRows());
    }

    void importTellsWhatItLeftAndKeepsTheGridWhenNothingFits()
    {
        MultipleChoiceEditor editor;
        dialogs->answerFileName(QStringLiteral(LEXIMA_FIXTURES "/question_bank/questions.gift.txt"));
        action(&editor, "mnuImportGift")->trigger();
        QCOMPARE(dialogs->messages(),
                 QStringList{u"3 questions importées.\n2 questions ne sont pas importées : elles ne sont pas à choix "
                             "multiple avec une seule bonne réponse.\n1 question n'est pas importée : elle a plus de "
                             "trois choix."_s});
        const MultipleChoiceExercise imported = editor.exercise();
        QCOMPARE(imported.questions[0], (MultipleChoiceQuestion{u"Quelle est la capitale de la <b>France</b> ?"_s,
                                                                u"Paris"_s,
                                                                {u"Paris"_s, u"Lyon"_s, u"Marseille"_s}}));
        QCOMPARE(imported.questions[1], (MultipleChoiceQuestion{u"Le plus long fleuve de France est _____ ."_s,
                                                                u"la Loire"_s,
                                                                {u"la Seine"_s, u"la Loire"_s, u"le Rhône"_s}}));
        QCOMPARE(imported.questions[2],
                 (MultipleChoiceQuestion{
                     u"Que vaut a = b {x} : 1 ?"_s, u"un ~ deux"_s, {u"un ~ deux"_s, u"trois # quatre"_s, u""_s}}));
        QCOMPARE(imported.questions[3], MultipleChoiceQuestion{});

        const QString nothing = teacherDir.filePath(u"rien.gift.txt"_s);
        QFile file(nothing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Vrai ?{T}\n");
        file.close();
        dialogs->clear();
        dialogs->answerFileName(nothing);
        action(&editor, "mnuImportGift")->trigger();
        QCOMPARE(dialogs->messages(), QStringList{u"Aucune question n'est importée : le fichier ne contient pas de "
                                                  "question à choix multiple avec une seule bonne réponse et au plus "
                                                  "trois choix."_s});
        QCOMPARE(editor.exercise(), imported);

        dialogs->clear();
        dialogs->answerFileName(teacherDir.filePath(u"absent.gift.txt"_s));
        action(&editor, "mnuImportGift")->trigger();
        QCOMPARE(dialogs->warnings().size(), 1);
        QCOMPARE(editor.exercise(), imported);
    }

    void itemsStandAboveClose()
    {
        MultipleChoiceEditor editor;
        auto *file = editor.findChild<QMenu *>(u"fichier"_s);
        QVERIFY(file);
        QStringList names;
        for (const QAction *item : file->actions())
            names += item->objectName();
        QCOMPARE(names.mid(names.indexOf(u"mnuScorm"_s)), (QStringList{u"mnuScorm"_s, u"mnuBanque"_s, u"mnuSeance"_s,
                                                                       u"mnuImportGift"_s, u"blanc01"_s, u"fermer"_s}));
    }
};

QTEST_MAIN(EditorQuestionBankTest)
#include "editor_question_bank_test.moc"
