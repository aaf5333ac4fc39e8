#pragma once

#include "core/exercises/word_market/WordMarketExercise.h"
#include "core/page/PageText.h"

#include <QStringList>

// The student page of a word-market exercise, in three parts: the head
// with the market of word buttons, the ten sentence rows, the tail.
class WordMarketPageGenerator
{
public:
    static PageText build(const WordMarketExercise &exercise);

    // The market's words: the bank and every exact answer that is not
    // empty, in word order, equal words kept apart.
    static QStringList wordList(const WordMarketExercise &exercise);
};
