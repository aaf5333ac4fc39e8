/*
 * Turns a word path into the lines of its file and back. Writing lists the 100 cells, the
 * horizontal clues, the separator and the vertical clues; reading sorts lines by position first,
 * then by whether the separator has gone by.
 */
#include "core/exercises/word_path/TlcFormat.h"

#include <utility>

namespace tlc {
namespace {

// The flag, not an empty text, tells the first line from later ones, so an empty first clue line
// survives: "" then "a" gives CR LF and "a".
void appendLine(QString &text, bool &started, const QString &line)
{
    if (started)
        text += QLatin1String("\r\n");
    text += line;
    started = true;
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
    QString horizontal, vertical;
    bool separatorSeen = false, horizontalStarted = false, verticalStarted = false;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = std::exchange(lines[n], QString());
        if (n < WordPathExercise::kCellCount)
            exercise.setCell(int(n), line);
        else if (separatorSeen)
            appendLine(vertical, verticalStarted, line);
        // Only the first separator line counts; later ones are clue lines.
        else if (line == kSeparator)
            separatorSeen = true;
        else
            appendLine(horizontal, horizontalStarted, line);
    }
    exercise.setHorizontalClues(horizontal);
    exercise.setVerticalClues(vertical);
    return exercise;
}

} // namespace tlc
