#pragma once

#include "core/exercises/word_market/WordMarketExercise.h"
#include "core/worksheet/Worksheet.h"

// On paper: the market's words in a box, in the page's order, then each
// sentence with a line in place of its gap and its French hint in
// brackets; the key gives each sentence with its answer in the gap.
// Sentences left empty are not printed.
namespace word_market_worksheet {

Worksheet build(const WordMarketExercise &exercise);

} // namespace word_market_worksheet
