/*
 * Turns an exercise into its list of lines and back, through one description of the field order
 * that writing and both ways of reading share.
 */
#include "core/exercises/multiple_choice/MultipleChoiceLayout.h"

#include "core/exercises/RecordGrid.h"

namespace multiple_choice_layout {
namespace {

const auto fieldsOf = [](auto &q) {
    return std::tie(q.question, q.exactAnswer, q.choices[0], q.choices[1], q.choices[2]);
};

} // namespace

QStringList write(const MultipleChoiceExercise &exercise)
{
    QStringList lines;
    lines.reserve(kLineCount);
    record_grid::write(exercise.questions, fieldsOf, lines);
    return lines;
}

MultipleChoiceExercise read(const QStringList &lines)
{
    MultipleChoiceExercise exercise;
    record_grid::read(exercise.questions, fieldsOf, lines);
    return exercise;
}

// Each line becomes a LongText first, because the grid assigns entries straight to the fields.
BasicMultipleChoiceExercise<page::LongText> readCp1252(const QByteArrayList &lines)
{
    QList<page::LongText> texts;
    texts.reserve(lines.size());
    for (const QByteArray &line : lines)
        texts.append(page::LongText::ofCp1252(line));
    BasicMultipleChoiceExercise<page::LongText> exercise;
    record_grid::read(exercise.questions, fieldsOf, texts);
    return exercise;
}

} // namespace multiple_choice_layout
