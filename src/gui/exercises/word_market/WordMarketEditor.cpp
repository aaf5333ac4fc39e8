#include "gui/exercises/word_market/WordMarketEditor.h"

#include "gui/editor/EditPanelStyle.h"
#include "gui/document/ItemGrid.h"
#include "gui/document/ShortTextDelegate.h"
#include "gui/document/TextBoxes.h"
#include "core/exercises/word_market/TlaFormat.h"
#include "core/exercises/word_market/WordMarketKind.h"
#include "core/exercises/word_market/WordMarketPageGenerator.h"
#include "core/exercises/word_market/WordOrder.h"
#include "gui/platform/Dialogs.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <ranges>

namespace {

constexpr int kColumnCount = 5;
const QString kPaleBlue = QStringLiteral("rgb(192, 255, 255)");

// A wide box for a sentence part. It looks like the multi-line box it has
// always been, but a line break typed or pasted becomes a space: each
// field is one line of the file.
QPlainTextEdit *sentenceBox(const QString &name)
{
    auto *box = new QPlainTextEdit;
    box->setObjectName(name);
    box->setTabChangesFocus(true);
    box->setFixedHeight(44);
    textboxes::keepToCp1252(box, textboxes::LineBreaks::ToSpace);
    return box;
}

QPushButton *narrowButton(const QString &caption, const QString &name)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setFixedWidth(28);
    return button;
}

} // namespace

WordMarketEditor::WordMarketEditor()
    : EditorWindow(QStringLiteral("frmmercavia"), QStringLiteral("Tavrona Lexima - Mercavia, le marché des mots"),
                   wordMarketKind().fileFilter, FileMenuNames::withoutAccessKeys())
{
    QWidget *central = makeCentralWidget();
    resize(718, 525); // 10770 by 7875 twips

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton());
    buttons->addWidget(convertButton());
    buttons->addStretch();

    auto *left = new QVBoxLayout;
    left->addWidget(buildBankFrame(), 1);
    left->addLayout(buttons);

    auto *layout = new QHBoxLayout(central);
    layout->addLayout(left);
    layout->addWidget(buildSentenceFrame(), 1);

    showBankCount();
    initgrille();
}

QGroupBox *WordMarketEditor::buildBankFrame()
{
    bankFrame_ = new QGroupBox;
    bankFrame_->setObjectName(QStringLiteral("Liste01"));
    // 2655 twips, or what the caption needs in the font at hand: the box
    // and the list take the width the frame has, asking for none.
    bankFrame_->setMinimumWidth(177);
    editpanel::styleFrameCaption(bankFrame_);

    wordBox_ = textboxes::lineBox(QStringLiteral("Text1"));
    wordBox_->setStyleSheet(QStringLiteral("QLineEdit { font-weight: bold; }"));
    wordBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *add = narrowButton(QStringLiteral("+"), QStringLiteral("Command1"));
    auto *remove = narrowButton(QStringLiteral("-"), QStringLiteral("Command2"));
    connect(add, &QPushButton::clicked, this, &WordMarketEditor::addWord);
    connect(remove, &QPushButton::clicked, this, &WordMarketEditor::removeWord);

    // The list keeps no order of its own: the editor places every word by
    // the word order, and a whole bank read from a file goes in at once.
    bank_ = new QListWidget;
    bank_->setObjectName(QStringLiteral("List1"));
    bank_->setUniformItemSizes(true);
    bank_->setItemDelegate(new ShortTextDelegate(bank_));
    bank_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    bank_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(bank_, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem *item) { wordBox_->setText(item->text()); });

    auto *entry = new QHBoxLayout;
    entry->addWidget(wordBox_, 1);
    entry->addWidget(add);
    entry->addWidget(remove);
    auto *layout = new QVBoxLayout(bankFrame_);
    layout->addLayout(entry);
    layout->addWidget(bank_, 1);
    return bankFrame_;
}

QGroupBox *WordMarketEditor::buildSentenceFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Questions - réponses"));
    frame->setObjectName(QStringLiteral("Frame1"));
    editpanel::styleFrameCaption(frame);

    grid_ = new ItemGrid(kColumnCount);
    connect(grid_, &ItemGrid::rowClicked, this, &WordMarketEditor::chooseRow);

    panel_ = new QFrame;
    panel_->setObjectName(QStringLiteral("Frame2"));
    rowNumber_ = editpanel::rowNumberBox();
    start_ = sentenceBox(QStringLiteral("text2"));
    frenchTerm_ = textboxes::lineBox(QStringLiteral("Text3"));
    end_ = sentenceBox(QStringLiteral("text4"));
    exactAnswer_ = textboxes::lineBox(QStringLiteral("Text5"));
    auto *writeBack = new QPushButton(QStringLiteral("Ajouter/Modifier"));
    writeBack->setObjectName(QStringLiteral("Command3"));
    connect(writeBack, &QPushButton::clicked, this, &WordMarketEditor::writeRowBack);

    auto *fields = new QGridLayout(panel_);
    fields->setContentsMargins(0, 4, 0, 0);
    fields->addWidget(rowNumber_, 0, 0);
    const QList<std::pair<QString, QWidget *>> rows = {
        {QStringLiteral("Début de phrase:"), start_},
        {QStringLiteral("Terme français:"), frenchTerm_},
        {QStringLiteral("Fin de phrase:"), end_},
        {QStringLiteral("Réponse exacte:"), exactAnswer_},
    };
    for (int n = 0; n < rows.size(); ++n) {
        fields->addWidget(editpanel::fieldLabel(rows[n].first, kPaleBlue), 1 + n, 0);
        fields->addWidget(rows[n].second, 1 + n, 1);
    }
    fields->addWidget(writeBack, 5, 1, Qt::AlignLeft);
    fields->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(grid_, 1);
    layout->addWidget(panel_);
    panel_->hide();
    return frame;
}

void WordMarketEditor::initgrille()
{
    grid_->setColumnWidthTwips(0, 700);
    for (int row = 10; row >= 1; --row)
        grid_->setCellText(row, 0, QString::number(row));
    grid_->setCellText(0, 0, QStringLiteral("Numéro"));
    const QStringList captions = {QStringLiteral("Début de phrase"), QStringLiteral("Terme français"),
                                  QStringLiteral("Fin de phrase"), QStringLiteral("Réponse exacte")};
    for (int column = 1; column < kColumnCount; ++column)
        grid_->setCellText(0, column, captions[column - 1]);
    for (int column = 1; column < kColumnCount; ++column)
        grid_->setColumnWidthTwips(column, 1500);
    firstColumnCurrent();
}

void WordMarketEditor::showBankCount()
{
    bankFrame_->setTitle(QStringLiteral("Listes des mots (%1/%2)")
                             .arg(bank_->count())
                             .arg(WordMarketExercise::kBankLimit));
}

void WordMarketEditor::firstColumnCurrent()
{
    grid_->setCurrentCell(std::max(grid_->currentRow(), 1), 1);
}

WordMarketExercise WordMarketEditor::exercise() const
{
    WordMarketExercise exercise;
    for (int row = 1; row <= WordMarketExercise::kSentenceCount; ++row) {
        WordMarketSentence &s = exercise.sentences[row - 1];
        s.start = grid_->cellText(row, 1);
        s.frenchTerm = grid_->cellText(row, 2);
        s.end = grid_->cellText(row, 3);
        s.exactAnswer = grid_->cellText(row, 4);
    }
    exercise.bank.reserve(bank_->count());
    for (int n = 0; n < bank_->count(); ++n)
        exercise.bank += bank_->item(n)->text();
    return exercise;
}

void WordMarketEditor::setExercise(const WordMarketExercise &exercise)
{
    for (int row = 1; row <= WordMarketExercise::kSentenceCount; ++row) {
        const WordMarketSentence &s = exercise.sentences[row - 1];
        grid_->setCellText(row, 1, s.start);
        grid_->setCellText(row, 2, s.frenchTerm);
        grid_->setCellText(row, 3, s.end);
        grid_->setCellText(row, 4, s.exactAnswer);
    }
    bank_->clear();
    bank_->addItems(exercise.bank);
    showBankCount();
}

QStringList WordMarketEditor::recordLines() const
{
    return tla::write(exercise());
}

void WordMarketEditor::loadRecord(const QStringList &lines)
{
    grid_->clearCells();
    initgrille();
    setExercise(tla::read(lines));
    firstColumnCurrent();
}

PageText WordMarketEditor::buildPage() const
{
    return WordMarketPageGenerator::build(exercise());
}

void WordMarketEditor::addWord()
{
    const QString word = wordBox_->text();
    if (!word.isEmpty()) {
        if (bank_->count() < WordMarketExercise::kBankLimit) {
            // After the equal words already there: equal words keep the
            // order they were added in.
            const auto positions = std::views::iota(0, bank_->count());
            const auto at = std::ranges::upper_bound(positions, word, word_order::before,
                                                     [this](int n) { return bank_->item(n)->text(); });
            bank_->insertItem(int(at - positions.begin()), word);
            showBankCount();
        } else {
            appDialogs().inform(this, QStringLiteral("Nombre de mots atteint"));
        }
    }
    wordBox_->clear();
}

void WordMarketEditor::removeWord()
{
    const QList<QListWidgetItem *> selected = bank_->selectedItems();
    if (selected.isEmpty()) {
        appDialogs().inform(this, QStringLiteral("Veuillez sélectionner un mot"));
        return;
    }
    delete selected.first();
    // No word stays chosen: the next "-" needs a new choice.
    bank_->clearSelection();
    showBankCount();
}

void WordMarketEditor::chooseRow(int row)
{
    panel_->show();
    editRow_ = row;
    rowNumber_->setText(grid_->cellText(row, 0));
    start_->setPlainText(grid_->cellText(row, 1));
    frenchTerm_->setText(grid_->cellText(row, 2));
    end_->setPlainText(grid_->cellText(row, 3));
    exactAnswer_->setText(grid_->cellText(row, 4));
    firstColumnCurrent();
}

void WordMarketEditor::writeRowBack()
{
    grid_->setCellText(editRow_, 1, start_->toPlainText());
    grid_->setCellText(editRow_, 2, frenchTerm_->text());
    grid_->setCellText(editRow_, 3, end_->toPlainText());
    grid_->setCellText(editRow_, 4, exactAnswer_->text());
    firstColumnCurrent();
    panel_->hide();
}
