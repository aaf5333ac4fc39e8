#pragma once

#include "core/exercises/puzzle/PuzzleExercise.h"

#include <QStringList>

// The .TLD layout: 20 lines, phrase and answer of each item in turn, then
// the source text as it stands, which takes as many lines as it has.
// Lines are placed by their position alone: the first 20 are always the
// items, whatever they hold, and every later line belongs to the text.
namespace puzzle_layout {

inline constexpr int kItemLineCount = 20;

QStringList write(const PuzzleExercise &exercise);

// The text lines are joined with CR LF between them, so a text reads back
// exactly as it was written and does not grow at every save and open. Each
// line is let go once it is in the text: given lines no one else holds, a
// long text is never held twice.
PuzzleExercise read(QStringList lines);

} // namespace puzzle_layout
