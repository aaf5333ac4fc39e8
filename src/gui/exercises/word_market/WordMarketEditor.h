#pragma once

#include "core/exercises/word_market/WordMarketKind.h"
#include "gui/editor/KindEditor.h"

class GridEditor;
class QGroupBox;
class QLineEdit;
class QListView;
class QStringListModel;

// frmmercavia: the word bank on the left, kept in word order, and the ten
// gapped sentences in the grid, filled one row at a time through the edit
// panel.
class WordMarketEditor : public KindEditor<WordMarketKind>
{
    Q_OBJECT
public:
    WordMarketEditor();

    WordMarketExercise exercise() const override;
    bool settleUnwrittenEdits() override;
    // The bank is expected in word order, as the .TLA reader gives it.
    void setExercise(const WordMarketExercise &exercise);

protected:
    void loadExercise(const WordMarketExercise &exercise) override;
    void focusFirstPlace() override;

private:
    QGroupBox *buildBankFrame();
    void setBank(const QStringList &words);
    void showBankCount();
    void addWord();
    void removeWord();
    // The bank replaced, as one step of the window's undo stack.
    void changeBank(const QStringList &words, const QString &what);

    QGroupBox *bankFrame_;
    QLineEdit *wordBox_;
    QStringListModel *words_;
    QListView *bank_;
    GridEditor *sentences_;
};
