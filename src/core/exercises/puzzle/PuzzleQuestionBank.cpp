/*
 * Makes a short-answer question of each item with an answer, and notes by row number those filled
 * in without one.
 */
#include "core/exercises/puzzle/PuzzleQuestionBank.h"

using namespace question_bank;

Bank puzzleBank(const PuzzleExercise &exercise, const QString &name)
{
    Bank bank{name, {}, {}, QStringLiteral("la réponse est vide")};
    for (int n = 0; n < PuzzleExercise::kItemCount; ++n) {
        const PuzzleItem &item = exercise.items[n];
        // An answer that is blank but not empty still gets its row listed as skipped.
        if (!isBlank(item.answer))
            bank.questions += ShortAnswerQuestion{QStringLiteral("Question %1").arg(n + 1), item.phrase, item.answer};
        else if (!item.phrase.isEmpty() || !item.answer.isEmpty())
            bank.skippedItems += n + 1;
    }
    return bank;
}
