#include "core/exercises/word_market/MarketWords.h"

#include "core/exercises/word_market/WordOrder.h"

#include <algorithm>
#include <iterator>

namespace word_market {

// The few answers are merged into the bank, which is in word order
// already, rather than the whole market sorted again; a bank word comes
// before an equal answer, as in one stable sort of both.
QStringList marketWords(const WordMarketExercise &exercise)
{
    QStringList answers;
    for (const WordMarketSentence &s : exercise.sentences) {
        if (!s.exactAnswer.isEmpty())
            answers += s.exactAnswer;
    }
    const QStringList bank = word_order::sorted(exercise.bank);
    answers = word_order::sorted(answers);
    QStringList words;
    words.reserve(bank.size() + answers.size());
    std::merge(bank.cbegin(), bank.cend(), answers.cbegin(), answers.cend(), std::back_inserter(words),
               word_order::before);
    return words;
}

} // namespace word_market
