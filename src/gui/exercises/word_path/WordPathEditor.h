#pragma once

#include "core/exercises/word_path/WordPathKind.h"
#include "gui/editor/KindEditor.h"

#include <array>

class QLineEdit;
class QPlainTextEdit;

// frmsentier: the 100 squares of the grid and the two clue boxes, edited
// in place. Typing a character moves on to the next square; Backspace in
// an empty square and the arrow keys move about the grid, Tab leaves it.
class WordPathEditor : public KindEditor<WordPathKind>
{
    Q_OBJECT
public:
    WordPathEditor();

    WordPathExercise exercise() const override;
    void setExercise(const WordPathExercise &exercise);

protected:
    void loadExercise(const WordPathExercise &exercise) override;
    void focusFirstPlace() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *gridOfSquares();
    void moveTo(int k);
    void becomeTabStop(QLineEdit *square);
    // A square's letter put back by "Annuler" or "Rétablir".
    void placeSquare(int k, const QString &letter);

    std::array<QLineEdit *, WordPathExercise::kCellCount> squares_;
    // Each square's letter before the teacher's last typing, for its step.
    std::array<QString, WordPathExercise::kCellCount> shownSquares_;
    QPlainTextEdit *horizontal_;
    QPlainTextEdit *vertical_;
};
