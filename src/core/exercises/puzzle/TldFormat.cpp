/*
 * Converts a puzzle to a list of lines and back: phrase and answer in turn for each item, then the
 * source text, which write leaves as one entry and read joins from all the remaining lines.
 */
#include "core/exercises/puzzle/TldFormat.h"

#include <utility>

namespace tld {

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
        // lines[5] is the answer of items[2]: 5 / 2 is 2, and 5 is odd.
        PuzzleItem &item = exercise.items[n / 2];
        (n % 2 == 0 ? item.phrase : item.answer) = lines[n];
    }
    for (qsizetype n = kItemLineCount; n < lines.size(); ++n) {
        if (n > kItemLineCount)
            exercise.sourceText += QLatin1String("\r\n");
        exercise.sourceText += std::exchange(lines[n], QString());
    }
    return exercise;
}

} // namespace tld
