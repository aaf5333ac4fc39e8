#include "core/exercises/word_market/WordMarketLayout.h"

#include "core/exercises/word_market/WordOrder.h"

namespace word_market_layout {
namespace {

constexpr int kFieldsPerSentence = 4;

// Works on a const or a mutable sentence alike.
template <typename Sentence>
auto &field(Sentence &s, int index)
{
    switch (index) {
    case 0: return s.start;
    case 1: return s.frenchTerm;
    case 2: return s.end;
    default: return s.exactAnswer;
    }
}

} // namespace

QStringList write(const WordMarketExercise &exercise)
{
    QStringList lines;
    lines.reserve(kGridLineCount + exercise.bank.size());
    for (const WordMarketSentence &s : exercise.sentences) {
        for (int f = 0; f < kFieldsPerSentence; ++f)
            lines.append(field(s, f));
    }
    lines += exercise.bank;
    return lines;
}

WordMarketExercise read(QStringList lines)
{
    WordMarketExercise exercise;
    const int gridLines = int(std::min<qsizetype>(lines.size(), kGridLineCount));
    for (int n = 0; n < gridLines; ++n)
        field(exercise.sentences[n / kFieldsPerSentence], n % kFieldsPerSentence) = lines[n];
    lines.remove(0, gridLines);
    exercise.bank = word_order::sorted(std::move(lines));
    return exercise;
}

} // namespace word_market_layout
