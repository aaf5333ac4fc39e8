#pragma once

#include "core/exercises/word_path/WordPathExercise.h"
#include "core/worksheet/Worksheet.h"

// On paper: the empty 10 by 10 grid with its row letters and column
// numbers, then the horizontal and the vertical clues side by side; the
// key gives the grid filled in, the squares without a letter shaded.
namespace word_path_worksheet {

Worksheet build(const WordPathExercise &exercise);

} // namespace word_path_worksheet
