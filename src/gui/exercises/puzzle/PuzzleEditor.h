#pragma once

#include "gui/editor/EditorWindow.h"
#include "core/exercises/puzzle/PuzzleExercise.h"

class ItemGrid;
class QFrame;
class QLineEdit;
class QPlainTextEdit;

// frmpuzzle: the source text in its pane and ten phrases with their exact
// answers in the grid, filled one row at a time through the edit panel.
class PuzzleEditor : public EditorWindow
{
    Q_OBJECT
public:
    PuzzleEditor();

    PuzzleExercise exercise() const;
    void setExercise(const PuzzleExercise &exercise);

protected:
    QStringList recordLines() const override;
    void loadRecord(const QStringList &lines) override;
    PageText buildPage() const override;

private:
    void initgrille();
    void chooseRow(int row);
    void writeRowBack();

    QPlainTextEdit *sourceText_;
    ItemGrid *grid_;
    QFrame *panel_;
    QLineEdit *rowNumber_;
    QPlainTextEdit *phrase_;
    QLineEdit *answer_;
    int editRow_ = 0;
};
