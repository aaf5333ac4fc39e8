#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"

#include "gui/editor/EditPanelStyle.h"
#include "gui/document/ItemGrid.h"
#include "gui/document/TextBoxes.h"
#include "core/exercises/multiple_choice/MultipleChoiceKind.h"
#include "core/exercises/multiple_choice/MultipleChoicePage.h"
#include "core/exercises/multiple_choice/TlbFormat.h"
#include "gui/platform/Dialogs.h"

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

constexpr int kColumnCount = 6;
const QString kLavender = QStringLiteral("rgb(192, 192, 255)");

FileMenuNames menuNames()
{
    return {
        QStringLiteral("Editer un exercice"), QStringLiteral("ouvrir"),
        QStringLiteral("Enregistrer"), QStringLiteral("enregistrement"),
        QStringLiteral("Enregistrer sous..."), QStringLiteral("Enregistrer"),
        QStringLiteral("Conversion HTML"),
        QStringLiteral("&Fermer"), QStringLiteral("fermer"),
        QStringLiteral("blanc02"), QStringLiteral("blanc01"),
    };
}

} // namespace

MultipleChoiceEditor::MultipleChoiceEditor()
    : EditorWindow(QStringLiteral("frmchoixmultiple"), QStringLiteral("Tavrona Lexima - Choix multiple"),
                   multipleChoiceKind().fileFilter, menuNames())
{
    QWidget *central = makeCentralWidget();
    resize(718, 525); // 10770 by 7875 twips

    auto *frame = new QGroupBox(QStringLiteral("Questions - réponses"));
    frame->setObjectName(QStringLiteral("Frame1"));
    editpanel::styleFrameCaption(frame);

    grid_ = new ItemGrid(kColumnCount);
    connect(grid_, &ItemGrid::rowClicked, this, &MultipleChoiceEditor::chooseRow);

    panel_ = new QFrame;
    panel_->setObjectName(QStringLiteral("Frame2"));
    rowNumber_ = editpanel::rowNumberBox();
    question_ = new QPlainTextEdit;
    question_->setObjectName(QStringLiteral("Text1"));
    question_->setTabChangesFocus(true);
    question_->setFixedHeight(60);
    // One line a field in the file: a line break in the question becomes a space.
    textboxes::keepToCp1252(question_, textboxes::LineBreaks::ToSpace);
    answer_ = textboxes::lineBox(QStringLiteral("Text2"));
    for (int n = 0; n < 3; ++n)
        choices_[n] = textboxes::lineBox(QStringLiteral("Text%1").arg(n + 3));
    auto *writeBack = new QPushButton(QStringLiteral("Ajouter/Modifier"));
    writeBack->setObjectName(QStringLiteral("Command3"));
    connect(writeBack, &QPushButton::clicked, this, &MultipleChoiceEditor::writeRowBack);

    auto *fields = new QGridLayout(panel_);
    fields->setContentsMargins(0, 4, 0, 0);
    fields->addWidget(rowNumber_, 0, 0);
    fields->addWidget(editpanel::fieldLabel(QStringLiteral("Question:"), kLavender), 1, 0);
    fields->addWidget(question_, 1, 1, 2, 1);
    fields->addWidget(editpanel::fieldLabel(QStringLiteral("Réponse:"), kLavender), 3, 0);
    fields->addWidget(answer_, 3, 1);
    fields->addWidget(writeBack, 4, 1, Qt::AlignLeft);
    for (int n = 0; n < 3; ++n) {
        fields->addWidget(editpanel::fieldLabel(QStringLiteral("Choix %1:").arg(n + 1), kLavender), 1 + n, 2);
        fields->addWidget(choices_[n], 1 + n, 3);
    }
    fields->setColumnStretch(1, 3);
    fields->setColumnStretch(3, 2);

    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(grid_, 1);
    frameLayout->addWidget(panel_);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton());
    buttons->addWidget(convertButton());
    buttons->addStretch();

    auto *layout = new QVBoxLayout(central);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);

    panel_->hide();
    initgrille();
}

void MultipleChoiceEditor::initgrille()
{
    grid_->clearCells();
    grid_->setColumnWidthTwips(0, 700);
    for (int row = 10; row >= 1; --row)
        grid_->setCellText(row, 0, QString::number(row));
    grid_->setCellText(0, 0, QStringLiteral("Numéro"));
    const QStringList captions = {QStringLiteral("Question"), QStringLiteral("Réponse exacte"),
                                  QStringLiteral("Choix 1"), QStringLiteral("Choix 2"),
                                  QStringLiteral("Choix 3")};
    for (int column = 1; column < kColumnCount; ++column)
        grid_->setCellText(0, column, captions[column - 1]);
    grid_->setColumnWidthTwips(1, 2000);
    for (int column = 2; column < kColumnCount; ++column)
        grid_->setColumnWidthTwips(column, 1750);
}

MultipleChoiceExercise MultipleChoiceEditor::exercise() const
{
    MultipleChoiceExercise exercise;
    for (int row = 1; row <= MultipleChoiceExercise::kQuestionCount; ++row) {
        MultipleChoiceQuestion &q = exercise.questions[row - 1];
        q.question = grid_->cellText(row, 1);
        q.exactAnswer = grid_->cellText(row, 2);
        for (int n = 0; n < 3; ++n)
            q.choices[n] = grid_->cellText(row, 3 + n);
    }
    return exercise;
}

void MultipleChoiceEditor::setExercise(const MultipleChoiceExercise &exercise)
{
    for (int row = 1; row <= MultipleChoiceExercise::kQuestionCount; ++row) {
        const MultipleChoiceQuestion &q = exercise.questions[row - 1];
        grid_->setCellText(row, 1, q.question);
        grid_->setCellText(row, 2, q.exactAnswer);
        for (int n = 0; n < 3; ++n)
            grid_->setCellText(row, 3 + n, q.choices[n]);
    }
}

QStringList MultipleChoiceEditor::recordLines() const
{
    return tlb::write(exercise());
}

void MultipleChoiceEditor::loadRecord(const QStringList &lines)
{
    initgrille();
    setExercise(tlb::read(lines));
}

PageText MultipleChoiceEditor::buildPage() const
{
    return multiple_choice_page::build(exercise());
}

void MultipleChoiceEditor::chooseRow(int row)
{
    panel_->show();
    editRow_ = row;
    rowNumber_->setText(grid_->cellText(row, 0));
    question_->setPlainText(grid_->cellText(row, 1));
    answer_->setText(grid_->cellText(row, 2));
    for (int n = 0; n < 3; ++n)
        choices_[n]->setText(grid_->cellText(row, 3 + n));
}

void MultipleChoiceEditor::writeRowBack()
{
    const QString answer = answer_->text();
    const bool amongChoices = answer == choices_[2]->text() || answer == choices_[1]->text()
                              || answer == choices_[0]->text();
    if (!amongChoices) {
        appDialogs().inform(this, QStringLiteral("La réponse exacte ne se trouve pas dans la liste des choix!"));
        return;
    }
    if (editRow_ < 1)
        return;
    grid_->setCellText(editRow_, 1, textboxes::textWithCrLf(question_));
    grid_->setCellText(editRow_, 2, answer);
    for (int n = 0; n < 3; ++n)
        grid_->setCellText(editRow_, 3 + n, choices_[n]->text());
    panel_->hide();
}
