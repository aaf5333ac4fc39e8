#pragma once

#include "core/exercises/word_path/WordPathExercise.h"
#include "core/page/LongText.h"
#include "core/page/PageText.h"

// The student page of a word path: the head with its script and banner,
// the body with the letter buttons, the grid, the clues and the counters,
// and the credits footer; three parts.
namespace word_path_page {

PageText build(const WordPathExercise &exercise);
// The same with these clue texts in place of the exercise's own.
PageText build(const WordPathExercise &exercise, page::LongText horizontalClues, page::LongText verticalClues);

} // namespace word_path_page
