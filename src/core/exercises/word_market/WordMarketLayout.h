#pragma once

#include "core/exercises/word_market/Cp1252Bank.h"
#include "core/exercises/word_market/WordMarketExercise.h"

#include <QByteArrayList>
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
WordMarketExercise read(QStringList lines);
// The same from the file's bytes, the bank lines joined as the last line
// (the converter's road), each word on one line as the pages show it.
word_market::Cp1252Exercise readCp1252(QByteArrayList lines);

} // namespace word_market_layout
