#pragma once

#include "core/exercises/word_market/Cp1252Bank.h"
#include "core/exercises/word_market/WordMarketExercise.h"
#include "core/page/PageText.h"

// The student page of a word-market exercise, in three parts: the head
// with the market of word buttons, the ten sentence rows, the tail.
namespace word_market_page {

PageText build(WordMarketExercise exercise);
// The same page from the file's bytes, never decoded (the converter's road).
PageText buildCp1252(word_market::Cp1252Exercise exercise);

// The exercise as both pages show it: every line break inside a field a
// space.
WordMarketExercise onSingleLines(WordMarketExercise exercise);

} // namespace word_market_page
