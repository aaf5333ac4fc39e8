/*
 * Describes the puzzle as an ExerciseKind whose functions each start from a list of lines and read
 * it afresh, so no exercise is kept between calls.
 */
#include "core/exercises/puzzle/PuzzleKind.h"

#include "core/exercises/puzzle/PuzzleAdaptivePage.h"
#include "core/exercises/puzzle/PuzzlePage.h"
#include "core/exercises/puzzle/PuzzleLayout.h"
#include "core/exercises/puzzle/PuzzleQuestionBank.h"

ExerciseKind puzzleKind()
{
    // These values are matched to ExerciseKind's members by position, so their order matters.
    // Writing reads the lines first, which brings any list to the item lines plus one entry for
    // the text.
    ExerciseKind kind{
        QStringLiteral("TLD"),
        QStringLiteral("Fichiers exercices (*.TLD)|*.TLD"),
        QStringLiteral("Le Puzzle"),
        0,
        [](QStringList lines) { return puzzle_page::build(puzzle_layout::read(std::move(lines))); },
        [](const QStringList &lines) { return puzzle_layout::write(puzzle_layout::read(lines)); },
        puzzle_layout::kItemLineCount,
        [](QStringList lines, const QString &name) { return puzzleBank(puzzle_layout::read(std::move(lines)), name); },
    };
    kind.adaptivePageFromLines = [](QStringList lines) {
        return puzzle_adaptive_page::build(puzzle_layout::read(std::move(lines)));
    };
    return kind;
}
