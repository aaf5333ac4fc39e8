#include "core/exercises/word_path/WordPathLayout.h"

#include "core/text/JoinedLines.h"

#include <algorithm>

namespace word_path_layout {
namespace {

// Where the first line equal to the separator starts in the clue text, or
// -1. Only CR LF breaks lines there: a lone LF stays inside its line.
qsizetype separatorLineAt(QStringView clues)
{
    for (qsizetype at = clues.indexOf(kSeparator); at >= 0; at = clues.indexOf(kSeparator, at + 1)) {
        const bool startsLine = at == 0 || clues.first(at).endsWith(u"\r\n");
        const QStringView after = clues.sliced(at + kSeparator.size());
        if (startsLine && (after.isEmpty() || after.startsWith(u"\r\n")))
            return at;
    }
    return -1;
}

} // namespace

QStringList write(const WordPathExercise &exercise)
{
    QStringList values;
    values.reserve(WordPathExercise::kCellCount + 3);
    for (int k = 0; k < WordPathExercise::kCellCount; ++k)
        values.append(exercise.cell(k));
    values.append(exercise.horizontalClues());
    values.append(kSeparator);
    values.append(exercise.verticalClues());
    return values;
}

WordPathExercise read(QStringList lines)
{
    WordPathExercise exercise;
    const qsizetype cellLines = std::min<qsizetype>(lines.size(), WordPathExercise::kCellCount);
    for (qsizetype n = 0; n < cellLines; ++n)
        exercise.setCell(int(n), lines[n]);
    QString clues = takeJoinedLines(lines, WordPathExercise::kCellCount);
    // Only the first separator line counts; later ones are clue lines.
    const qsizetype at = separatorLineAt(clues);
    if (at >= 0) {
        const qsizetype vertical = at + kSeparator.size() + 2;
        exercise.setVerticalClues(vertical < clues.size() ? clues.sliced(vertical) : QString());
        clues.truncate(std::max<qsizetype>(at - 2, 0));
    }
    exercise.setHorizontalClues(clues);
    return exercise;
}

} // namespace word_path_layout
