/*
 * Maps a puzzle to its lines and back, the items through a shared field order and the text after
 * them.
 */
#include "core/exercises/puzzle/PuzzleLayout.h"

#include "core/exercises/RecordGrid.h"
#include "core/text/JoinedLines.h"

namespace puzzle_layout {
namespace {

const auto fieldsOf = [](auto &item) { return std::tie(item.phrase, item.answer); };

} // namespace

QStringList write(const PuzzleExercise &exercise)
{
    QStringList lines;
    // The text is one entry whatever line breaks it holds, hence 21.
    lines.reserve(kItemLineCount + 1);
    record_grid::write(exercise.items, fieldsOf, lines);
    lines.append(exercise.sourceText);
    return lines;
}

PuzzleExercise read(QStringList lines)
{
    PuzzleExercise exercise;
    // The items are read while the list is still whole; the text then takes its lines out of it.
    record_grid::read(exercise.items, fieldsOf, lines);
    exercise.sourceText = takeJoinedLines(lines, kItemLineCount);
    return exercise;
}

} // namespace puzzle_layout
