/*
 * Edits multiple-choice questions as grid rows of five texts: the question, the exact answer and
 * the three choices. rowsOf() and exercise() convert between rows and exercise, and both count on
 * that column order, as does the refusal check. A GIFT import settles the row being edited, reads
 * the file, merges its questions into a copy of the exercise, and only then hands all the rows
 * back to the grid in one call.
 */
#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"

#include "core/exercises/multiple_choice/MultipleChoiceGiftImport.h"
#include "core/fileio/FileIo.h"
#include "gui/editor/GridEditor.h"
#include "gui/exercises/multiple_choice/ExactAnswerRefusal.h"
#include "gui/platform/BusyPointer.h"
#include "gui/platform/Dialogs.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

FileMenuNames menuNames()
{
    return {
        QStringLiteral("Editer un exercice"),
        QStringLiteral("ouvrir"),
        QStringLiteral("Enregistrer"),
        QStringLiteral("enregistrement"),
        QStringLiteral("Enregistrer sous..."),
        QStringLiteral("Enregistrer"),
        QStringLiteral("Conversion HTML"),
        QStringLiteral("&Fermer"),
        QStringLiteral("fermer"),
        QStringLiteral("blanc02"),
        QStringLiteral("blanc01"),
    };
}

GridSetup questionGrid()
{
    using Box = GridField::Box;
    GridSetup setup;
    setup.fields = {
        {.caption = u"Question"_s,
         .widthTwips = 2000,
         .label = u"Question:"_s,
         .boxName = u"Text1"_s,
         .box = Box::Wide,
         .panelRows = 2},
        {.caption = u"Réponse exacte"_s, .widthTwips = 1750, .label = u"Réponse:"_s, .boxName = u"Text2"_s},
    };
    // The box names go on from the two fields above: n = 1 gives "Choix 1" in Text3, and n = 3
    // gives "Choix 3" in Text5.
    for (int n = 1; n <= 3; ++n) {
        setup.fields += {.caption = u"Choix %1"_s.arg(n),
                         .widthTwips = 1750,
                         .label = u"Choix %1:"_s.arg(n),
                         .boxName = u"Text%1"_s.arg(n + 2),
                         .panelColumn = 1};
    }
    setup.labelBackground = QStringLiteral("rgb(192, 192, 255)");
    // The texts come in field order, so index 1 is the exact answer and mid(2) the three choices;
    // a field put in before them would shift both.
    setup.refusal = [](const QStringList &texts) { return exactAnswerRefusal(texts[1], texts.mid(2)); };
    return setup;
}

QList<QStringList> rowsOf(const MultipleChoiceExercise &exercise)
{
    QList<QStringList> rows;
    for (const MultipleChoiceQuestion &q : exercise.questions)
        rows += QStringList{q.question, q.exactAnswer, q.choices[0], q.choices[1], q.choices[2]};
    return rows;
}

} // namespace

MultipleChoiceEditor::MultipleChoiceEditor()
    : KindEditor(QStringLiteral("frmchoixmultiple"), QStringLiteral("Tavrona Lexima - Choix multiple"), menuNames())
{
    QWidget *central = makeCentralWidget();
    questions_ = new GridEditor(questionGrid(), undoStack());

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton());
    buttons->addWidget(convertButton());
    buttons->addStretch();

    auto *layout = new QVBoxLayout(central);
    layout->addWidget(questions_, 1);
    layout->addLayout(buttons);

    connect(addFileMenuItem(QStringLiteral("Importer des questions GIFT..."), QStringLiteral("mnuImportGift")),
            &QAction::triggered, this, &MultipleChoiceEditor::importGiftQuestions);
    addGridItems(questions_);

    // A twip is 1/1440 inch, so at 96 pixels an inch 15 twips make one pixel: 10770 / 15 = 718 and
    // 7875 / 15 = 525.
    resizeAtLeast(718, 525); // 10770 by 7875 twips
}

// Apart from the row settled first, the grid is touched only by changeRows() near the end. A
// cancelled dialog, a failed read or a file that is not text therefore leaves the rows as they
// were.
void MultipleChoiceEditor::importGiftQuestions()
{
    // The rows the questions may go after are the ones the teacher sees.
    if (!settleUnwrittenEdits())
        return;
    const std::optional<QString> chosen =
        appDialogs().openFileName(this, QStringLiteral("GIFT (*.gift *.txt)|*.gift *.txt"), QString());
    if (!chosen)
        return;
    FileResult<QByteArray> bytes;
    MultipleChoiceGiftImport import;
    {
        // Lives for this block only, so the busy pointer is gone before one of the dialogs below
        // opens.
        BusyPointer busy;
        bytes = fileio::readWholeFile(*chosen);
        if (bytes.ok())
            import = importMultipleChoiceGift(bytes.value());
    }
    if (!bytes.ok()) {
        appDialogs().warn(this, bytes.error());
        return;
    }
    if (!import.isText) {
        appDialogs().warn(this, notTextMessage(*chosen));
        return;
    }
    MultipleChoiceExercise grid = exercise();
    // A file without a question to take leaves the teacher's grid alone,
    // and one with questions asks before a row is lost.
    if (!import.taken.isEmpty()) {
        // Stays false for an empty grid: there is nothing to lose, so the questions go in without
        // the teacher being asked.
        bool add = false;
        if (holdsAnything(grid)) {
            const Dialogs::Answer answer = appDialogs().askChoice(
                this,
                QStringLiteral("Remplacer les lignes de la grille, ou ajouter les questions après la dernière "
                               "ligne remplie ?"),
                QStringLiteral("Remplacer"), QStringLiteral("Ajouter"));
            if (answer == Dialogs::Answer::Cancel)
                return;
            // No stands for the second button, "Ajouter"; the first, "Remplacer", leaves add
            // false.
            add = answer == Dialogs::Answer::No;
        }
        // Works on the copy, so what the teacher sees has not changed yet. When no question finds
        // a place, changeRows() is skipped and the grid stays as it is.
        placeImport(import, grid, add);
        if (import.placed > 0)
            questions_->changeRows(rowsOf(grid), QStringLiteral("Importer des questions GIFT"));
    }
    // Also reached when the file had no question to take, so the teacher is told the outcome
    // either way; only the early returns above skip it.
    appDialogs().inform(this, importNotice(import));
}

MultipleChoiceExercise MultipleChoiceEditor::exercise() const
{
    MultipleChoiceExercise exercise;
    const QList<QStringList> rows = questions_->rows();
    // The grid must give at least kQuestionCount rows of five texts, as the rows are indexed
    // without a check.
    for (int n = 0; n < MultipleChoiceExercise::kQuestionCount; ++n) {
        const QStringList &row = rows[n];
        exercise.questions[n] = {row[0], row[1], {row[2], row[3], row[4]}};
    }
    return exercise;
}

void MultipleChoiceEditor::setExercise(const MultipleChoiceExercise &exercise)
{
    questions_->setRows(rowsOf(exercise));
}

bool MultipleChoiceEditor::settleUnwrittenEdits()
{
    return questions_->settleUnwrittenRow();
}

void MultipleChoiceEditor::focusFirstPlace()
{
    questions_->focusFirstRow();
}

void MultipleChoiceEditor::loadExercise(const MultipleChoiceExercise &exercise)
{
    questions_->loadRows(rowsOf(exercise));
}
