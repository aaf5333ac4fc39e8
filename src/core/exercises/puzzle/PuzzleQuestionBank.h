#pragma once

#include "core/exercises/puzzle/PuzzleExercise.h"
#include "core/question_bank/QuestionBank.h"

// Each item that has an answer becomes a short-answer question, "Question
// N" after its row: the phrase, and the answer as the one right answer.
question_bank::Bank puzzleBank(const PuzzleExercise &exercise, const QString &name);
