#include "core/exercises/multiple_choice/MultipleChoiceLayout.h"

namespace multiple_choice_layout {
namespace {

constexpr int kFieldsPerQuestion = 5;

// Works on a const or a mutable question alike.
template <typename Question>
auto &field(Question &q, int index)
{
    switch (index) {
    case 0: return q.question;
    case 1: return q.exactAnswer;
    default: return q.choices[index - 2];
    }
}

} // namespace

QStringList write(const MultipleChoiceExercise &exercise)
{
    QStringList lines;
    lines.reserve(kLineCount);
    for (const MultipleChoiceQuestion &q : exercise.questions) {
        for (int f = 0; f < kFieldsPerQuestion; ++f)
            lines.append(field(q, f));
    }
    return lines;
}

namespace {

template <typename Text, typename Line>
BasicMultipleChoiceExercise<Text> readFields(const QList<Line> &lines, Text (*textOf)(const Line &))
{
    BasicMultipleChoiceExercise<Text> exercise;
    const int used = int(std::min<qsizetype>(lines.size(), kLineCount));
    for (int n = 0; n < used; ++n)
        field(exercise.questions[n / kFieldsPerQuestion], n % kFieldsPerQuestion) = textOf(lines[n]);
    return exercise;
}

} // namespace

MultipleChoiceExercise read(const QStringList &lines)
{
    return readFields<QString, QString>(lines, [](const QString &line) { return line; });
}

BasicMultipleChoiceExercise<page::LongText> readCp1252(const QByteArrayList &lines)
{
    return readFields<page::LongText, QByteArray>(lines, [](const QByteArray &line) { return page::LongText::ofCp1252(line); });
}

} // namespace multiple_choice_layout
