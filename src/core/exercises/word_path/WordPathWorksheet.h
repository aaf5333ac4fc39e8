#pragma once

#include "core/exercises/word_path/WordPathExercise.h"
#include "core/worksheet/Worksheet.h"

// On paper: the 10 by 10 grid with its row letters and column numbers,
// its squares without a letter shaded, and the horizontal and the vertical
// clues beside it or under it; the key gives the grid filled in.
namespace word_path_worksheet {

Worksheet build(const WordPathExercise &exercise);

} // namespace word_path_worksheet
