#include "core/exercises/word_path/WordPathLayout.h"

#include "core/text/JoinedLines.h"

#include <algorithm>

namespace word_path_layout {
namespace {

// Where the first line equal to the separator starts in the clue text, or
// -1. Only CR LF breaks lines there: a lone LF stays inside its line.
template <typename View>
qsizetype separatorLineAt(View clues, View separator, View crLf)
{
    for (qsizetype at = clues.indexOf(separator); at >= 0; at = clues.indexOf(separator, at + 1)) {
        const bool startsLine = at == 0 || clues.first(at).endsWith(crLf);
        const View after = clues.sliced(at + separator.size());
        if (startsLine && (after.isEmpty() || after.startsWith(crLf)))
            return at;
    }
    return -1;
}

qsizetype separatorLineAt(QStringView clues)
{
    return separatorLineAt(clues, QStringView(kSeparator), QStringView(u"\r\n"));
}

qsizetype separatorLineAt(page::Cp1252Bytes clues)
{
    static const QByteArray separator = kSeparator.toLatin1();
    return separatorLineAt(clues.bytes, QByteArrayView(separator), QByteArrayView("\r\n"));
}

// The two clue texts in the clue lines joined: the horizontal ones from
// the start, the vertical ones from verticalFrom to the end. Only the
// first separator line counts; later ones are clue lines.
struct ClueParts
{
    qsizetype horizontalSize;
    qsizetype verticalFrom;
};

template <typename View>
ClueParts cluePartsOf(View clues)
{
    const qsizetype at = separatorLineAt(clues);
    if (at < 0)
        return {clues.size(), clues.size()};
    return {std::max<qsizetype>(at - 2, 0), std::min(at + kSeparator.size() + 2, clues.size())};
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
    const ClueParts parts = cluePartsOf(QStringView(clues));
    if (parts.verticalFrom < clues.size())
        exercise.setVerticalClues(clues.sliced(parts.verticalFrom));
    clues.truncate(parts.horizontalSize);
    exercise.setHorizontalClues(clues);
    return exercise;
}

Clues cluesOf(const page::LongText &clueLines)
{
    ClueParts parts{};
    qsizetype size = 0;
    clueLines.visit([&](auto view) {
        parts = cluePartsOf(view);
        size = view.size();
    });
    return {clueLines.sliced(0, parts.horizontalSize), clueLines.sliced(parts.verticalFrom, size - parts.verticalFrom)};
}

} // namespace word_path_layout
