#pragma once

#include <QByteArrayView>
#include <QStringList>

// Splits an exercise file into its lines. A line ends at CR LF or at a lone
// CR; a lone LF stays inside the line. A last line without terminator is
// kept, nothing follows a final terminator, an empty file has no line.
class ExerciseFileReader
{
public:
    static QStringList linesOf(QByteArrayView bytes);
};
