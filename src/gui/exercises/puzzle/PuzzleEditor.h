#pragma once

#include "gui/editor/EditorWindow.h"
#include "core/exercises/puzzle/PuzzleExercise.h"

class GridEditor;
class QPlainTextEdit;

// frmpuzzle: the source text in its pane and ten phrases with their exact
// answers in the grid, filled one row at a time through the edit panel.
class PuzzleEditor : public EditorWindow
{
    Q_OBJECT
public:
    PuzzleEditor();

    PuzzleExercise exercise() const;
    bool settleUnwrittenEdits() override;
    void setExercise(const PuzzleExercise &exercise);

protected:
    QStringList recordLines() const override;
    void loadRecord(const QStringList &lines) override;
    PageText buildPage() const override;
    void focusFirstPlace() override;

private:
    void setSourceText(const QString &text);

    QPlainTextEdit *sourceText_;
    GridEditor *items_;
};
