#pragma once

#include "core/exercises/word_market/WordMarketExercise.h"

#include <QStringList>

namespace word_market {

// The market's words: the bank and every exact answer that is not empty,
// in word order, equal words kept apart; the page offers one button for
// each, the worksheet prints them in this order too.
QStringList marketWords(const WordMarketExercise &exercise);

} // namespace word_market
