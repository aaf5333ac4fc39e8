/*
 * Edits a puzzle exercise held in two places: a text box for the source text and a grid of phrase
 * and answer rows. Both put their changes on the window's one undo stack, the grid by being given
 * it, the text through undo_steps, so undoing walks back over the two together. Reading, setting
 * and loading an exercise each handle both parts, but only the grid has a row to settle, as the
 * text is read straight from its document.
 */
#include "gui/exercises/puzzle/PuzzleEditor.h"

#include "gui/editor/EditPanelStyle.h"
#include "gui/editor/GridEditor.h"
#include "gui/editor/TextBoxes.h"
#include "gui/editor/UndoSteps.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

GridSetup itemGrid()
{
    using Box = GridField::Box;
    GridSetup setup;
    setup.fields = {
        {.caption = u" (segments de) Phrases"_s,
         .widthTwips = 3000,
         .label = u"Phrase:"_s,
         .boxName = u"text2"_s,
         .box = Box::Wide,
         .labelName = u"Label1"_s},
        {.caption = u"Réponses - Traductions"_s,
         .widthTwips = 3000,
         .label = u"Réponse :"_s,
         .boxName = u"text5"_s,
         .labelName = u"Label4"_s},
    };
    setup.labelBackground = QStringLiteral("rgb(192, 255, 255)");
    return setup;
}

QList<QStringList> rowsOf(const PuzzleExercise &exercise)
{
    QList<QStringList> rows;
    for (const PuzzleItem &item : exercise.items)
        rows += QStringList{item.phrase, item.answer};
    return rows;
}

} // namespace

PuzzleEditor::PuzzleEditor()
    : KindEditor(QStringLiteral("frmpuzzle"), QStringLiteral("Tavrona Lexima - Le Puzzle"),
                 FileMenuNames::withoutAccessKeys())
{
    QWidget *central = makeCentralWidget();

    auto *textFrame = new QGroupBox(QStringLiteral("Texte :"));
    textFrame->setObjectName(QStringLiteral("Liste01"));
    edit_panel::styleFrameCaption(textFrame);
    sourceText_ = new QPlainTextEdit;
    sourceText_->setObjectName(QStringLiteral("txtFichier"));
    sourceText_->setAccessibleName(QStringLiteral("Texte"));
    // Works with follow() below: the guard marks its own removal of a refused character, and
    // follow() then counts it in the typing's undo step instead of pushing another.
    text_boxes::keepToCp1252(sourceText_, text_boxes::LineBreaks::Keep);
    text_boxes::tabLeaves(sourceText_);
    undo_steps::follow(undoStack(), sourceText_->document());
    // follow() only records the steps. Without this line Ctrl+Z would run the box's own undo, and
    // the window's stack would not move with it.
    undo_steps::undoKeysGoTo(undoStack(), sourceText_);
    auto *textLayout = new QVBoxLayout(textFrame);
    textLayout->addWidget(sourceText_);

    items_ = new GridEditor(itemGrid(), undoStack());
    addGridItems(items_);
    items_->addAtRightEdge(saveButton());
    items_->addAtRightEdge(convertButton());

    auto *layout = new QVBoxLayout(central);
    // Half the height each, where the window has it: the items' rows grow
    // to two lines, and what they leave goes to the text.
    layout->addWidget(textFrame, 1);
    layout->addWidget(items_, 1);

    // At 15 twips to a pixel, 9555 / 15 = 637.
    resizeAtLeast(718, 637); // 10770 by 9555 twips
}

PuzzleExercise PuzzleEditor::exercise() const
{
    PuzzleExercise exercise;
    const QList<QStringList> rows = items_->rows();
    for (int n = 0; n < PuzzleExercise::kItemCount; ++n)
        exercise.items[n] = {rows[n][0], rows[n][1]};
    // Lines are joined by CR LF: "a" above "b" is read as a, CR, LF, b, and setSourceText() turns
    // the pair back into one line break.
    exercise.sourceText = text_boxes::textWithCrLf(sourceText_);
    return exercise;
}

void PuzzleEditor::setExercise(const PuzzleExercise &exercise)
{
    items_->setRows(rowsOf(exercise));
    setSourceText(exercise.sourceText);
}

void PuzzleEditor::setSourceText(const QString &text)
{
    // In one piece: a long text opens at once, not line by line.
    text_boxes::setTextWithCrLf(sourceText_, text);
}

bool PuzzleEditor::settleUnwrittenEdits()
{
    return items_->settleUnwrittenRow();
}

void PuzzleEditor::focusFirstPlace()
{
    // Moved first, so that a long text is scrolled back to its beginning when the box takes the
    // keyboard.
    sourceText_->moveCursor(QTextCursor::Start);
    sourceText_->setFocus(Qt::OtherFocusReason);
}

void PuzzleEditor::loadExercise(const PuzzleExercise &exercise)
{
    items_->loadRows(rowsOf(exercise));
    setSourceText(exercise.sourceText);
}
