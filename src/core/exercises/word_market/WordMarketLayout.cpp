/*
 * Maps an exercise to a list of lines and back, the sentence grid first, then the bank. Writing
 * and both ways of reading hand the same fieldsOf to record_grid, so the order of the four fields
 * is set in one place.
 */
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

WordMarketExercise read(QStringList lines)
{
    WordMarketExercise exercise;
    const qsizetype gridLines = record_grid::read(exercise.sentences, fieldsOf, lines);
    // What is left after the grid's lines is the bank, so they must go before the sort.
    lines.remove(0, gridLines);
    exercise.bank = word_order::sorted(std::move(lines));
    return exercise;
}

word_market::Cp1252Exercise readCp1252(QByteArrayList lines)
{
    word_market::Cp1252Exercise exercise;
    // The joined bank is taken off before the rest become fields. An empty last entry still makes
    // a bank of one empty word; without that entry the bank has none.
    if (lines.size() > kGridLineCount)
        exercise.bank = word_market::Cp1252Bank(lines.takeLast());
    QList<page::LongText> fields;
    fields.reserve(lines.size());
    for (const QByteArray &line : lines)
        fields.append(page::LongText::ofCp1252(line));
    record_grid::read(exercise.sentences, fieldsOf, fields);
    return exercise;
}

} // namespace word_market_layout
