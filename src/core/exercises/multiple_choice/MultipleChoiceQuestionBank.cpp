/*
 * Turns the rows of a multiple-choice exercise into single-answer questions, judging each row on
 * its own in one pass. A row's choices are first merged by what they would show; the row then
 * becomes a question, is noted as skipped, or, when wholly empty, is passed over.
 */
#include "core/exercises/multiple_choice/MultipleChoiceQuestionBank.h"

#include <algorithm>

using namespace question_bank;

Bank multipleChoiceBank(const MultipleChoiceExercise &exercise, const QString &name)
{
    Bank bank{name, {}, {}, QStringLiteral("la réponse exacte doit être l'un d'au moins deux choix différents")};
    for (int n = 0; n < MultipleChoiceExercise::kQuestionCount; ++n) {
        const MultipleChoiceQuestion &row = exercise.questions[n];
        SingleChoiceQuestion question{QStringLiteral("Question %1").arg(n + 1), row.question, {}};
        bool hasRight = false;
        // Choices the platform would show alike, once trimmed, are offered
        // once; blank ones it would drop are not offered.
        for (const QString &choice : row.choices) {
            const QString shown = platformText(choice).trimmed();
            const auto same = std::find_if(question.choices.begin(), question.choices.end(),
                                           [&](const Choice &c) { return platformText(c.html).trimmed() == shown; });
            const bool right = choice == row.exactAnswer;
            // A blank choice equal to a blank exact answer does not count as a right answer.
            hasRight = hasRight || (right && !shown.isEmpty());
            if (shown.isEmpty())
                continue;
            // With the choices "Paris" and "Paris " and the exact answer "Paris ", the first is
            // added as wrong and the second makes it right.
            if (same != question.choices.end())
                same->right = same->right || right;
            else
                question.choices += Choice{choice, right};
        }
        // Counted after merging: "a", "a" and "" leave one choice, so the row is skipped.
        if (hasRight && question.choices.size() >= 2) {
            bank.questions += question;
        } else if (row != MultipleChoiceQuestion{}) {
            bank.skippedItems += n + 1;
        }
    }
    return bank;
}
