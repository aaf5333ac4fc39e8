#include "core/exercises/word_market/MarketWords.h"

#include "core/exercises/word_market/WordOrder.h"

namespace word_market {
namespace {

// The bank is in word order already: each of the few answers, sorted, goes
// after the bank words up to and including its equals, as in one stable
// sort of both, found by halving with the answer's key worked out once.
// Answers: a QStringList, or a vector of Cp1252Bytes; bank: a QStringList
// or a Cp1252Bank.
template <typename Answers, typename Bank, typename Take>
void takeInOrder(const Answers &answers, const Bank &bank, const Take &take)
{
    qsizetype next = 0;
    for (const auto &answer : answers) {
        const std::u16string key = word_order::sortKey(answer);
        // The first position after its equals, as std::upper_bound finds it.
        qsizetype after = next;
        for (qsizetype count = bank.size() - next; count > 0;) {
            const qsizetype half = count / 2;
            if (key < word_order::sortKey(bank[after + half])) {
                count = half;
            } else {
                after += half + 1;
                count -= half + 1;
            }
        }
        for (; next != after; ++next)
            take(bank[next]);
        take(answer);
    }
    for (; next != bank.size(); ++next)
        take(bank[next]);
}

} // namespace

void forEachMarketWord(const WordMarketExercise &exercise, const std::function<void(const QString &word)> &take)
{
    QStringList answers;
    for (const WordMarketSentence &s : exercise.sentences) {
        if (!s.exactAnswer.isEmpty())
            answers += s.exactAnswer;
    }
    takeInOrder(word_order::sorted(answers), exercise.bank, take);
}

void forEachMarketWord(const Cp1252Exercise &exercise, const std::function<void(page::Cp1252Bytes word)> &take)
{
    std::vector<page::Cp1252Bytes> answers;
    for (const BasicWordMarketSentence<page::LongText> &s : exercise.sentences) {
        if (!s.exactAnswer.cp1252().isEmpty())
            answers.push_back(s.exactAnswer.cp1252());
    }
    word_order::sort(answers);
    takeInOrder(answers, exercise.bank, take);
}

QStringList marketWords(const WordMarketExercise &exercise)
{
    WordMarketExercise inOrder = exercise;
    inOrder.bank = word_order::sorted(exercise.bank);
    QStringList words;
    words.reserve(inOrder.bank.size() + WordMarketExercise::kSentenceCount);
    forEachMarketWord(inOrder, [&words](const QString &word) { words.append(word); });
    return words;
}

} // namespace word_market
