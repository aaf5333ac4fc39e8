#include "core/exercises/word_market/WordMarketLayout.h"

#include "core/exercises/RecordGrid.h"
#include "core/exercises/word_market/WordOrder.h"

namespace word_market_layout {
namespace {

const auto fieldsOf = [](auto &s) { return std::tie(s.start, s.frenchTerm, s.end, s.exactAnswer); };

} // namespace

QStringList write(const WordMarketExercise &exercise)
{
    QStringList lines;
    lines.reserve(kGridLineCount + exercise.bank.size());
    record_grid::write(exercise.sentences, fieldsOf, lines);
    lines += exercise.bank;
    return lines;
}

WordMarketExercise read(const QStringList &lines)
{
    WordMarketExercise exercise;
    const qsizetype gridLines = record_grid::read(exercise.sentences, fieldsOf, lines);
    exercise.bank = word_order::sorted(lines.mid(gridLines));
    return exercise;
}

} // namespace word_market_layout
