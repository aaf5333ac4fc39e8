#pragma once

#include "gui/editor/EditorWindow.h"
#include "core/exercises/word_market/WordMarketExercise.h"

class GridEditor;
class QGroupBox;
class QLineEdit;
class QListWidget;

// frmmercavia: the word bank on the left, kept in word order, and the ten
// gapped sentences in the grid, filled one row at a time through the edit
// panel.
class WordMarketEditor : public EditorWindow
{
    Q_OBJECT
public:
    WordMarketEditor();

    WordMarketExercise exercise() const;
    // The bank is expected in word order, as the .TLA reader gives it.
    bool settleUnwrittenEdits() override;
    void setExercise(const WordMarketExercise &exercise);

protected:
    QStringList recordLines() const override;
    void loadRecord(const QStringList &lines) override;
    PageText buildPage() const override;
    void focusFirstPlace() override;

private:
    QGroupBox *buildBankFrame();
    void setBank(const QStringList &words);
    void showBankCount();
    void addWord();
    void removeWord();

    QGroupBox *bankFrame_;
    QLineEdit *wordBox_;
    QListWidget *bank_;
    GridEditor *sentences_;
};
