/*
 * Converts the ten rows into single-answer questions, setting aside by number the filled rows that
 * cannot become one.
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
        for (const QString &choice : row.choices) {
            // Texts are compared exactly, so case and spaces count. Choices "a", "a", "b" with
            // answer "a" give two choices and a question; "a", "a" and an empty one give a single
            // choice, and the row is skipped.
            const bool offered = std::any_of(question.choices.cbegin(), question.choices.cend(),
                                             [&](const Choice &c) { return c.html == choice; });
            if (choice.isEmpty() || offered)
                continue;
            const bool right = choice == row.exactAnswer;
            hasRight = hasRight || right;
            question.choices += Choice{choice, right};
        }
        // An empty exact answer never matches, since empty choices were passed over. A wholly
        // empty row is neither added nor reported.
        if (hasRight && question.choices.size() >= 2) {
            bank.questions += question;
        } else if (row != MultipleChoiceQuestion{}) {
            bank.skippedItems += n + 1;
        }
    }
    return bank;
}
