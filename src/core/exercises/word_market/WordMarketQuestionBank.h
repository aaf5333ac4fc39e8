#pragma once

#include "core/exercises/word_market/WordMarketExercise.h"
#include "core/question_bank/QuestionBank.h"

// One question of the sentences that have an exact answer, named after
// the exercise: each gap keeps its French hint beside it, and the market's
// other words are offered with the answers, each once.
question_bank::Bank wordMarketBank(const WordMarketExercise &exercise, const QString &name);
