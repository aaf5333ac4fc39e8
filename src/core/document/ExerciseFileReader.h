#pragma once

#include "core/fileio/FileResult.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Splits an exercise file into its lines. A line ends at CR LF or at a lone
// CR; a lone LF stays inside the line. A last line without terminator is
// kept, nothing follows a final terminator, an empty file has no line.
class ExerciseFileReader
{
public:
    // No limit on the number of lines.
    static constexpr qsizetype kAllLines = 0;
    // Every line comes on its own.
    static constexpr qsizetype kNoText = 0;

    // Only the first maxLines lines, when a kind uses no more.
    static QStringList linesOf(QByteArrayView bytes, qsizetype maxLines = kAllLines);

    // The file's lines; reading stops after maxLines lines, so the rest of
    // a large file is never held. Lines that would need more memory than a
    // file may take are refused with a message giving the file's size.
    // Given textFrom, the lines after the first textFrom come as one last
    // element, joined with CR LF as a kind joining them would: a long text
    // is then never held as many small strings.
    static FileResult<QStringList> read(const QString &path, qsizetype maxLines = kAllLines,
                                        qsizetype textFrom = kNoText);
};
