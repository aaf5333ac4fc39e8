#pragma once

#include "core/exercises/multiple_choice/MultipleChoiceExercise.h"
#include "core/question_bank/QuestionBank.h"

// Each question that has a right answer among at least two different
// choices becomes a single-answer question, "Question N" after its row.
// Equal choices are offered once and empty ones not at all.
question_bank::Bank multipleChoiceBank(const MultipleChoiceExercise &exercise, const QString &name);
