#pragma once

#include "core/exercises/word_market/Cp1252Bank.h"
#include "core/exercises/word_market/WordMarketExercise.h"

#include <QStringList>

#include <functional>

namespace word_market {

// The market's words: the bank and every exact answer that is not empty,
// in word order, equal words kept apart; the page offers one button for
// each, the worksheet prints them in this order too.
QStringList marketWords(const WordMarketExercise &exercise);
// The same words handed to take one by one, from a bank in word order as
// the model keeps it, neither sorted again nor checked.
void forEachMarketWord(const WordMarketExercise &exercise, const std::function<void(const QString &word)> &take);
void forEachMarketWord(const Cp1252Exercise &exercise, const std::function<void(page::Cp1252Bytes word)> &take);

} // namespace word_market
