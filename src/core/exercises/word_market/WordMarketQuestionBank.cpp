/*
 * Builds at most one question, going through the sentences first because the bank's words are then
 * checked against the answers collected there.
 */
#include "core/exercises/word_market/WordMarketQuestionBank.h"

using namespace question_bank;

Bank wordMarketBank(const WordMarketExercise &exercise, const QString &name)
{
    Bank bank{name, {}, {}, QStringLiteral("la réponse exacte est vide")};
    MissingWordsQuestion question{name, {}, {}};
    QStringList answers;
    for (int n = 0; n < WordMarketExercise::kSentenceCount; ++n) {
        const WordMarketSentence &sentence = exercise.sentences[n];
        if (!isBlank(sentence.exactAnswer)) {
            question.gaps += Gap{QStringLiteral("Phrase %1").arg(n + 1), sentence.start, sentence.frenchTerm,
                                 sentence.exactAnswer, sentence.end};
            answers += sentence.exactAnswer;
        } else if (sentence != WordMarketSentence{}) {
            // Numbered from 1, as in the gap labels; a wholly empty sentence is passed over
            // unreported.
            bank.skippedItems += n + 1;
        }
    }
    for (const QString &word : exercise.bank) {
        if (!isBlank(word) && !answers.contains(word) && !question.otherWords.contains(word))
            question.otherWords += word;
    }
    // Without a gap the other words are dropped too, but the skipped numbers still go back.
    if (!question.gaps.isEmpty())
        bank.questions += question;
    return bank;
}
