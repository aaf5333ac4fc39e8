#pragma once

#include "gui/editor/EditorWindow.h"
#include "core/exercises/multiple_choice/MultipleChoiceExercise.h"

class GridEditor;

// frmchoixmultiple: ten questions in the grid, filled one row at a time
// through the edit panel, which refuses an exact answer that is none of
// the three choices.
class MultipleChoiceEditor : public EditorWindow
{
    Q_OBJECT
public:
    MultipleChoiceEditor();

    MultipleChoiceExercise exercise() const;
    void setExercise(const MultipleChoiceExercise &exercise);

protected:
    QStringList recordLines() const override;
    void loadRecord(const QStringList &lines) override;
    PageText buildPage() const override;

private slots:
    void importGiftQuestions();

private:
    GridEditor *questions_;
};
