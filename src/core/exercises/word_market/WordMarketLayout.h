#pragma once

#include "core/exercises/word_market/WordMarketExercise.h"

#include <QStringList>

// The .TLA layout: 40 lines for the ten sentences, each as start, French
// term, end and exact answer, then one line per bank word, as many as
// there are. Lines are placed by their position alone: a short file leaves
// the rest empty, every line after the 40th is a bank word, an empty line
// an empty word.
namespace word_market_layout {

inline constexpr int kGridLineCount = 40;

QStringList write(const WordMarketExercise &exercise);
// The bank comes back in word order, whatever the order of the file.
WordMarketExercise read(const QStringList &lines);

} // namespace word_market_layout
