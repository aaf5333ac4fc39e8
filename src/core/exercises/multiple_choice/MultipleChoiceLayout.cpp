#include "core/exercises/multiple_choice/MultipleChoiceLayout.h"

#include "core/exercises/RecordGrid.h"

namespace multiple_choice_layout {
namespace {

const auto fieldsOf = [](auto &q) { return std::tie(q.question, q.exactAnswer, q.choices[0], q.choices[1], q.choices[2]); };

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

} // namespace multiple_choice_layout
