#pragma once

#include "core/exercises/puzzle/PuzzleKind.h"
#include "gui/editor/KindEditor.h"

class GridEditor;
class QPlainTextEdit;

// frmpuzzle: the source text in its pane and ten phrases with their exact
// answers in the grid, filled one row at a time through the edit panel.
class PuzzleEditor : public KindEditor<PuzzleKind>
{
    Q_OBJECT
public:
    PuzzleEditor();

    PuzzleExercise exercise() const override;
    bool settleUnwrittenEdits() override;
    void setExercise(const PuzzleExercise &exercise);

protected:
    void loadExercise(const PuzzleExercise &exercise) override;
    void focusFirstPlace() override;

private:
    void setSourceText(const QString &text);

    QPlainTextEdit *sourceText_;
    GridEditor *items_;
};
