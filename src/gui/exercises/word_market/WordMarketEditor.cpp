/*
 * Edits a word bank beside a grid of sentences, both undone through the window's one stack. The
 * bank lives in the string list model; the view shows it, and the entry box holds a word being
 * typed or the one last chosen. "+" and "-" each work out a whole new list and give it to
 * changeBank(), whose undo step places it through setBank(), which also renews the count in the
 * frame's title. Loading calls setBank() directly, so it adds no step for the bank.
 */
#include "gui/exercises/word_market/WordMarketEditor.h"

#include "core/exercises/word_market/WordOrder.h"
#include "gui/editor/EditPanelStyle.h"
#include "gui/editor/GridEditor.h"
#include "gui/editor/ItemGrid.h"
#include "gui/editor/ShortTextDelegate.h"
#include "gui/editor/TextBoxes.h"
#include "gui/editor/UndoSteps.h"
#include "gui/platform/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <ranges>

using namespace Qt::StringLiterals;

namespace {

QPushButton *narrowButton(const QString &caption, const QString &name, const QString &spoken)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    // The caption is a bare sign, so a screen reader is given words to say instead.
    button->setAccessibleName(spoken);
    button->setFixedWidth(28);
    // Lets Enter press the button while it has the focus, as the space bar does.
    button->setAutoDefault(true);
    return button;
}

QString bankCaption(int count)
{
    return QStringLiteral("Listes des mots (%1/%2)").arg(count).arg(WordMarketExercise::kBankLimit);
}

GridSetup sentenceGrid()
{
    using Box = GridField::Box;
    GridSetup setup;
    // The order of these fields is the column order rowsOf() writes and exercise() reads by index,
    // so moving one here means moving it in both.
    setup.fields = {
        {.caption = u"Début de phrase"_s,
         .widthTwips = 1500,
         .label = u"Début de phrase:"_s,
         .boxName = u"text2"_s,
         .box = Box::Wide},
        {.caption = u"Terme français"_s, .widthTwips = 1500, .label = u"Terme français:"_s, .boxName = u"Text3"_s},
        {.caption = u"Fin de phrase"_s,
         .widthTwips = 1500,
         .label = u"Fin de phrase:"_s,
         .boxName = u"text4"_s,
         .box = Box::Wide},
        {.caption = u"Réponse exacte"_s, .widthTwips = 1500, .label = u"Réponse exacte:"_s, .boxName = u"Text5"_s},
    };
    setup.labelBackground = QStringLiteral("rgb(192, 255, 255)");
    return setup;
}

QList<QStringList> rowsOf(const WordMarketExercise &exercise)
{
    QList<QStringList> rows;
    for (const WordMarketSentence &s : exercise.sentences)
        rows += QStringList{s.start, s.frenchTerm, s.end, s.exactAnswer};
    return rows;
}

} // namespace

WordMarketEditor::WordMarketEditor()
    : KindEditor(QStringLiteral("frmmercavia"), QStringLiteral("Tavrona Lexima - Mercavia, le marché des mots"),
                 FileMenuNames::withoutAccessKeys())
{
    QWidget *central = makeCentralWidget();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton());
    buttons->addWidget(convertButton());
    buttons->addStretch();

    auto *left = new QVBoxLayout;
    // Creates the bank's widgets and its model, so it has to run before the tab order and
    // showBankCount() below use them.
    left->addWidget(buildBankFrame(), 1);
    left->addLayout(buttons);

    auto *layout = new QHBoxLayout(central);
    layout->addLayout(left);
    sentences_ = new GridEditor(sentenceGrid(), undoStack());
    addGridItems(sentences_);
    layout->addWidget(sentences_, 1);
    // The bank's column, from top to bottom, then the sentences.
    setTabOrderOf(QList<QWidget *>{bank_, saveButton(), convertButton(), sentences_->grid()});

    // Replaces the sample count of 888 that buildBankFrame() leaves in the title once it has
    // measured the width.
    showBankCount();
    resizeAtLeast(718, 525); // 10770 by 7875 twips
}

QGroupBox *WordMarketEditor::buildBankFrame()
{
    bankFrame_ = new QGroupBox;
    bankFrame_->setObjectName(QStringLiteral("Liste01"));
    edit_panel::styleFrameCaption(bankFrame_);

    wordBox_ = text_boxes::lineBox(QStringLiteral("Text1"));
    wordBox_->setStyleSheet(QStringLiteral("QLineEdit { font-weight: bold; }"));
    wordBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    wordBox_->setAccessibleName(QStringLiteral("Mot"));
    auto *add = narrowButton(QStringLiteral("+"), QStringLiteral("Command1"), QStringLiteral("Ajouter le mot"));
    auto *remove = narrowButton(QStringLiteral("-"), QStringLiteral("Command2"), QStringLiteral("Retirer le mot"));
    connect(add, &QPushButton::clicked, this, &WordMarketEditor::addWord);
    connect(remove, &QPushButton::clicked, this, &WordMarketEditor::removeWord);

    // The list keeps no order of its own: the editor places every word by
    // the word order. The words are held as one list, not an item each, so
    // that a whole bank read from a file goes in at once.
    words_ = new QStringListModel(this);
    bank_ = new QListView;
    bank_->setObjectName(QStringLiteral("List1"));
    // Comes before the connection to selectionModel() below, as setModel() gives the view a new
    // selection model and a connection made to an earlier one would hear nothing.
    bank_->setModel(words_);
    // Lets the view measure one row and use its height for the rest, which keeps a full bank quick
    // to lay out; it holds only while the rows are equally tall.
    bank_->setUniformItemSizes(true);
    bank_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bank_->setItemDelegate(new ShortTextDelegate(bank_));
    bank_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    bank_->setSelectionMode(QAbstractItemView::SingleSelection);
    bank_->setAccessibleName(QStringLiteral("Listes des mots"));
    bank_->setStyleSheet(edit_panel::focusFrame(QStringLiteral("QListView")));
    // The currentChanged connection below would not be enough: a click on the word that is already
    // current changes nothing there, yet must put the word back in a box that was typed over.
    connect(bank_, &QListView::clicked, this,
            [this](const QModelIndex &word) { wordBox_->setText(word.data().toString()); });
    // A word reached with the arrow keys is chosen as a click chooses it;
    // the list moving on by itself, after "-", chooses nothing.
    connect(bank_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &word) {
        if (word.isValid() && focusWidget() == bank_)
            wordBox_->setText(word.data().toString());
    });
    // Enter in the box goes through the button's click, so both ways of adding end in addWord().
    connect(wordBox_, &QLineEdit::returnPressed, add, &QPushButton::click);

    auto *entry = new QHBoxLayout;
    entry->addWidget(wordBox_, 1);
    entry->addWidget(add);
    entry->addWidget(remove);
    auto *layout = new QVBoxLayout(bankFrame_);
    layout->addLayout(entry);
    layout->addWidget(bank_, 1);

    // One width whatever the count: 2655 twips, or what the caption needs
    // in the font at hand with a count of three digits. The box and the
    // list take the width the frame has, asking for none.
    bankFrame_->setTitle(bankCaption(888));
    // Brings the frame's style and font into force before the size hint is read; a hint taken
    // earlier could be measured in another font.
    bankFrame_->ensurePolished();
    // 2655 twips / 15 = 177 pixels is the least: a hint of 150 still gives 177, and one of 190
    // gives 190.
    bankFrame_->setFixedWidth(std::max(177, bankFrame_->minimumSizeHint().width()));
    return bankFrame_;
}

void WordMarketEditor::showBankCount()
{
    bankFrame_->setTitle(bankCaption(words_->rowCount()));
}

WordMarketExercise WordMarketEditor::exercise() const
{
    WordMarketExercise exercise;
    const QList<QStringList> rows = sentences_->rows();
    for (int n = 0; n < WordMarketExercise::kSentenceCount; ++n)
        exercise.sentences[n] = {rows[n][0], rows[n][1], rows[n][2], rows[n][3]};
    exercise.bank = words_->stringList();
    return exercise;
}

void WordMarketEditor::setExercise(const WordMarketExercise &exercise)
{
    sentences_->setRows(rowsOf(exercise));
    setBank(exercise.bank);
}

// Loading, setting, undoing and redoing all replace the words here, so the count in the title
// follows them. The words must come already in word order: they are not sorted here, and addWord()
// counts on that order.
void WordMarketEditor::setBank(const QStringList &words)
{
    words_->setStringList(words);
    showBankCount();
}

bool WordMarketEditor::settleUnwrittenEdits()
{
    return sentences_->settleUnwrittenRow();
}

void WordMarketEditor::focusFirstPlace()
{
    sentences_->focusFirstRow();
}

void WordMarketEditor::loadExercise(const WordMarketExercise &exercise)
{
    sentences_->loadRows(rowsOf(exercise));
    setBank(exercise.bank);
}

void WordMarketEditor::addWord()
{
    const QString word = wordBox_->text();
    if (!word.isEmpty()) {
        if (words_->rowCount() < WordMarketExercise::kBankLimit) {
            // After the equal words already there: equal words keep the
            // order they were added in.
            const QStringList bank = words_->stringList();
            // A binary search for the first word that goes after the new one. With chat, chien,
            // chien, loup in the bank and "chien" to add, that is loup at 3, so the new word lands
            // behind its equals. When no word goes after it, or the bank is empty, the place is
            // the end of the list.
            const int at = int(std::ranges::upper_bound(bank, word, word_order::before) - bank.cbegin());
            QStringList added = bank;
            added.insert(at, word);
            changeBank(added, QStringLiteral("Ajouter « %1 »").arg(word));
        } else {
            appDialogs().inform(this, QStringLiteral("Nombre de mots atteint"));
        }
    }
    // Reached in each case: after a word is added, after one is refused because the bank is full,
    // and with an empty box, where it changes nothing.
    wordBox_->clear();
}

void WordMarketEditor::removeWord()
{
    // The selection decides which word goes, not the entry box, whose text may have been typed
    // over since. In single selection mode there is at most one index.
    const QModelIndexList selected = bank_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        appDialogs().inform(this, QStringLiteral("Veuillez sélectionner un mot"));
        return;
    }
    QStringList removed = words_->stringList();
    // Removed by row rather than by text, so that among equal words the selected one goes.
    removed.removeAt(selected.first().row());
    // The word for the step's name is read here, before changeBank() replaces the list and the
    // index stops standing for it.
    changeBank(removed, QStringLiteral("Retirer « %1 »").arg(selected.first().data().toString()));
}

void WordMarketEditor::changeBank(const QStringList &words, const QString &what)
{
    // push() runs the step's first redo at once, and that is what places the new list, so
    // alreadyShown keeps its default of false. The list as it stood is read before that, as the
    // value to go back to. Each step holds the whole bank before and after, so undoing needs no
    // word looked up. The step also holds this editor's pointer and must not run once the editor
    // is gone.
    undoStack()->push(new ValueChange<QStringList>(what, words_->stringList(), words, [this](const QStringList &w) {
        setBank(w);
        // No word stays chosen: the next "-" needs a new choice.
        bank_->clearSelection();
    }));
}
