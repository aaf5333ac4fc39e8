#pragma once

#include "core/exercises/multiple_choice/MultipleChoiceKind.h"
#include "gui/editor/KindEditor.h"

class GridEditor;

// frmchoixmultiple: ten questions in the grid, filled one row at a time
// through the edit panel, which refuses an exact answer that is none of
// the three choices.
class MultipleChoiceEditor : public KindEditor<MultipleChoiceKind>
{
    Q_OBJECT
public:
    MultipleChoiceEditor();

    MultipleChoiceExercise exercise() const override;
    bool settleUnwrittenEdits() override;
    void setExercise(const MultipleChoiceExercise &exercise);

protected:
    void loadExercise(const MultipleChoiceExercise &exercise) override;
    void focusFirstPlace() override;

private slots:
    void importGiftQuestions();

private:
    GridEditor *questions_;
};
