#pragma once

#include "core/fileio/FileResult.h"

#include <QByteArray>
#include <QByteArrayList>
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

    // The bytes in one piece.
    static constexpr qsizetype kOnePiece = 0;

    // The lines of bytes as read() gives those of a file, the bytes handed
    // to the same splitting in pieces of pieceSize, as a file arrives.
    static QStringList linesOf(QByteArrayView bytes, qsizetype maxLines = kAllLines, qsizetype textFrom = kNoText,
                               qsizetype pieceSize = kOnePiece);

    // The file's lines; reading stops after maxLines lines, so the rest of
    // a large file is never held. Lines that would need more memory than a
    // file may take are refused with a message giving the file's size.
    // Given textFrom, the lines after the first textFrom come as one last
    // element, joined with CR LF as a kind joining them would: a long text
    // is then never held as many small strings.
    static FileResult<QStringList> read(const QString &path, qsizetype maxLines = kAllLines,
                                        qsizetype textFrom = kNoText);

    // The same lines as Windows-1252 bytes, never decoded: what the
    // converter writes into a page as it is.
    static FileResult<QByteArrayList> readCp1252(const QString &path, qsizetype maxLines = kAllLines,
                                                 qsizetype textFrom = kNoText);
    static QByteArrayList cp1252LinesOf(QByteArrayView bytes, qsizetype maxLines = kAllLines,
                                        qsizetype textFrom = kNoText, qsizetype pieceSize = kOnePiece);
};
