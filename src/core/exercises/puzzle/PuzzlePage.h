#pragma once

#include "core/exercises/puzzle/PuzzleExercise.h"
#include "core/page/PageText.h"

// The student page of a puzzle: the head template tt01 with the generated
// script and the source text, the ten table rows, and the tail template
// tt02.
namespace puzzle_page {

PageText build(PuzzleExercise exercise);

} // namespace puzzle_page
