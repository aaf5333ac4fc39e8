#include "gui/exercises/puzzle/PuzzleEditor.h"

#include "gui/editor/EditPanelStyle.h"
#include "gui/document/ItemGrid.h"
#include "gui/document/TextBoxes.h"
#include "core/exercises/puzzle/PuzzleKind.h"
#include "core/exercises/puzzle/PuzzlePageGenerator.h"
#include "core/exercises/puzzle/TldFormat.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kColumnCount = 3;
const QString kLightBlue = QStringLiteral("rgb(192, 255, 255)");

QLabel *namedLabel(const QString &name, const QString &caption)
{
    QLabel *label = editpanel::fieldLabel(caption, kLightBlue);
    label->setObjectName(name);
    return label;
}

} // namespace

PuzzleEditor::PuzzleEditor()
    : EditorWindow(QStringLiteral("frmpuzzle"), QStringLiteral("Tavrona Lexima - Le Puzzle"),
                   puzzleKind().fileFilter, FileMenuNames::withoutAccessKeys())
{
    QWidget *central = makeCentralWidget();
    resize(718, 637); // 10770 by 9555 twips

    auto *textFrame = new QGroupBox(QStringLiteral("Texte :"));
    textFrame->setObjectName(QStringLiteral("Liste01"));
    editpanel::styleFrameCaption(textFrame);
    sourceText_ = new QPlainTextEdit;
    sourceText_->setObjectName(QStringLiteral("txtFichier"));
    textboxes::keepToCp1252(sourceText_, textboxes::LineBreaks::Keep);
    auto *textLayout = new QVBoxLayout(textFrame);
    textLayout->addWidget(sourceText_);

    auto *itemFrame = new QGroupBox(QStringLiteral("Questions - réponses"));
    itemFrame->setObjectName(QStringLiteral("Frame1"));
    editpanel::styleFrameCaption(itemFrame);

    grid_ = new ItemGrid(kColumnCount);
    connect(grid_, &ItemGrid::rowClicked, this, &PuzzleEditor::chooseRow);

    panel_ = new QFrame;
    panel_->setObjectName(QStringLiteral("Frame2"));
    rowNumber_ = editpanel::rowNumberBox();
    phrase_ = new QPlainTextEdit;
    phrase_->setObjectName(QStringLiteral("text2"));
    phrase_->setTabChangesFocus(true);
    phrase_->setFixedHeight(48);
    // Phrase and answer take one line each in the file: a line break typed
    // or pasted there becomes a space, so no later field can shift.
    textboxes::keepToCp1252(phrase_, textboxes::LineBreaks::ToSpace);
    answer_ = textboxes::lineBox(QStringLiteral("text5"));
    auto *writeBack = new QPushButton(QStringLiteral("Ajouter/Modifier"));
    writeBack->setObjectName(QStringLiteral("Command3"));
    connect(writeBack, &QPushButton::clicked, this, &PuzzleEditor::writeRowBack);

    auto *fields = new QGridLayout(panel_);
    fields->setContentsMargins(0, 4, 0, 0);
    fields->addWidget(rowNumber_, 0, 0, 2, 1, Qt::AlignTop);
    fields->addWidget(namedLabel(QStringLiteral("Label1"), QStringLiteral("Phrase:")), 0, 1);
    fields->addWidget(phrase_, 0, 2);
    fields->addWidget(namedLabel(QStringLiteral("Label4"), QStringLiteral("Réponse :")), 1, 1);
    fields->addWidget(answer_, 1, 2);
    fields->addWidget(writeBack, 2, 2, Qt::AlignLeft);
    fields->setColumnStretch(2, 1);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(saveButton());
    buttons->addWidget(convertButton());
    buttons->addStretch();

    auto *gridAndPanel = new QVBoxLayout;
    gridAndPanel->addWidget(grid_, 1);
    gridAndPanel->addWidget(panel_);
    auto *itemLayout = new QHBoxLayout(itemFrame);
    itemLayout->addLayout(gridAndPanel, 1);
    itemLayout->addLayout(buttons);

    auto *layout = new QVBoxLayout(central);
    layout->addWidget(textFrame, 2);
    layout->addWidget(itemFrame, 3);

    panel_->hide();
    initgrille();
}

// Writes the captions and numbers only; the item cells keep their texts.
void PuzzleEditor::initgrille()
{
    grid_->setColumnWidthTwips(0, 700);
    for (int row = 10; row >= 1; --row)
        grid_->setCellText(row, 0, QString::number(row));
    grid_->setCellText(0, 0, QStringLiteral("Numéro"));
    grid_->setCellText(0, 1, QStringLiteral(" (segments de) Phrases"));
    grid_->setCellText(0, 2, QStringLiteral("Réponses - Traductions"));
    grid_->setColumnWidthTwips(1, 3000);
    grid_->setColumnWidthTwips(2, 3000);
}

PuzzleExercise PuzzleEditor::exercise() const
{
    PuzzleExercise exercise;
    for (int row = 1; row <= PuzzleExercise::kItemCount; ++row)
        exercise.items[row - 1] = {grid_->cellText(row, 1), grid_->cellText(row, 2)};
    exercise.sourceText = textboxes::textWithCrLf(sourceText_);
    return exercise;
}

void PuzzleEditor::setExercise(const PuzzleExercise &exercise)
{
    for (int row = 1; row <= PuzzleExercise::kItemCount; ++row) {
        grid_->setCellText(row, 1, exercise.items[row - 1].phrase);
        grid_->setCellText(row, 2, exercise.items[row - 1].answer);
    }
    // In one piece: a long text opens at once, not line by line.
    textboxes::setTextWithCrLf(sourceText_, exercise.sourceText);
}

QStringList PuzzleEditor::recordLines() const
{
    return tld::write(exercise());
}

void PuzzleEditor::loadRecord(const QStringList &lines)
{
    grid_->clearCells();
    initgrille();
    setExercise(tld::read(lines));
}

PageText PuzzleEditor::buildPage() const
{
    return PuzzlePageGenerator::build(exercise());
}

void PuzzleEditor::chooseRow(int row)
{
    panel_->show();
    editRow_ = row;
    rowNumber_->setText(grid_->cellText(row, 0));
    phrase_->setPlainText(grid_->cellText(row, 1));
    answer_->setText(grid_->cellText(row, 2));
}

void PuzzleEditor::writeRowBack()
{
    if (editRow_ < 1)
        return;
    grid_->setCellText(editRow_, 1, textboxes::textWithCrLf(phrase_));
    grid_->setCellText(editRow_, 2, answer_->text());
    panel_->hide();
}
