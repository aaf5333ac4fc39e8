#include "core/exercises/puzzle/PuzzleLayout.h"

#include "core/text/JoinedLines.h"

namespace puzzle_layout {

QStringList write(const PuzzleExercise &exercise)
{
    QStringList lines;
    lines.reserve(kItemLineCount + 1);
    for (const PuzzleItem &item : exercise.items)
        lines << item.phrase << item.answer;
    lines.append(exercise.sourceText);
    return lines;
}

PuzzleExercise read(QStringList lines)
{
    PuzzleExercise exercise;
    const int itemLines = int(std::min<qsizetype>(lines.size(), kItemLineCount));
    for (int n = 0; n < itemLines; ++n) {
        PuzzleItem &item = exercise.items[n / 2];
        (n % 2 == 0 ? item.phrase : item.answer) = lines[n];
    }
    exercise.sourceText = takeJoinedLines(lines, kItemLineCount);
    return exercise;
}

} // namespace puzzle_layout
