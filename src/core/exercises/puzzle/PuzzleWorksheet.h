#pragma once

#include "core/exercises/puzzle/PuzzleExercise.h"
#include "core/worksheet/Worksheet.h"

// On paper: the source text in a frame, then each phrase with a line under
// it for the piece of the text that answers it; the key gives each phrase
// with its answer. Items left empty are not printed.
namespace puzzle_worksheet {

Worksheet build(const PuzzleExercise &exercise);

} // namespace puzzle_worksheet
