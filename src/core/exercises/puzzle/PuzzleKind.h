/*
 * Gives the puzzle its reading, writing, pages, worksheet and question bank as static calls that
 * hold no state and forward to the code of each. Only the page made from bytes does more, as it
 * handles the items and the long source text apart.
 */
#pragma once

#include "core/exercises/ExerciseKind.h"
#include "core/exercises/puzzle/PuzzleAdaptivePage.h"
#include "core/exercises/puzzle/PuzzleLayout.h"
#include "core/exercises/puzzle/PuzzlePage.h"
#include "core/exercises/puzzle/PuzzleQuestionBank.h"
#include "core/exercises/puzzle/PuzzleWorksheet.h"
#include "core/text/Cp1252.h"

// What the puzzle gives the list of kinds and its editor.
struct PuzzleKind
{
    static constexpr ChooserCaptions chooser{u"puzzle", u"Image4", u"Label6", 26.25};
    static constexpr int textFrom = puzzle_layout::kItemLineCount;
    using Exercise = PuzzleExercise;

    // Taken by value and moved on, so that a caller who gives up its lines leaves the reader their
    // sole holder.
    static Exercise read(QStringList lines) { return puzzle_layout::read(std::move(lines)); }
    static QStringList write(const Exercise &exercise) { return puzzle_layout::write(exercise); }
    static PageText page(const Exercise &exercise) { return puzzle_page::build(exercise); }
    static PageText adaptivePage(const Exercise &exercise) { return puzzle_adaptive_page::build(exercise); }
    static Worksheet worksheet(const Exercise &exercise) { return puzzle_worksheet::build(exercise); }
    static question_bank::Bank questionBank(const Exercise &exercise, const QString &name)
    {
        return puzzleBank(exercise, name);
    }
    static PageText pageFromCp1252Lines(QByteArrayList lines)
    {
        // A statement of its own, before the lines are decoded: as arguments of one call, the two
        // could run in either order. The text goes to the page beside the decoded items, still a
        // LongText.
        page::LongText sourceText = page::takeLongText(lines, puzzle_layout::kItemLineCount);
        return puzzle_page::build(puzzle_layout::read(cp1252::decode(lines)), std::move(sourceText));
    }
};
