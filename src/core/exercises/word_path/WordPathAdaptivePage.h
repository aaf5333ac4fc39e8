#pragma once

#include "core/exercises/word_path/WordPathExercise.h"
#include "core/page/AdaptiveSettings.h"
#include "core/page/PageText.h"

#include <QStringList>

// The adaptive page of a word path: a letter button for every letter the
// grid asks for, the grid of 100 squares "A1" to "J10" moved between with
// the arrow keys, the clues under it on a narrow screen, the classic
// page's counters and "Vérification", its messages spoken through the
// live region.
namespace word_path_adaptive_page {

PageText build(const WordPathExercise &exercise, const adaptive_frame::Settings &settings = {});

// A to Z, then every other character the grid holds, as its capital where
// it has a one-letter capital, in code point order; blanks and control
// characters, which no one taps, have none.
QStringList letterButtons(const WordPathExercise &exercise);

} // namespace word_path_adaptive_page
