#pragma once

#include "core/fileio/FileResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

// File access for exercises and pages. Only regular files are read, and
// only a regular file (or a symbolic link to one) is ever replaced. Every
// failure is a French sentence naming the file and the reason.
namespace fileio {

// More than this held in memory for one file is refused with a message
// giving the file's size, rather than running out of memory.
inline constexpr qint64 kMaxHeldBytes = qint64(1) << 30;

QString tooLargeFailure(const QString &path, qint64 size);

// Hands the file's bytes to consume piece by piece, in order, until the
// end or until consume returns false. Never waits on a named pipe. A file
// larger than maxSize (when given) is refused before anything is read.
FileResult<> readInPieces(const QString &path, const std::function<bool(QByteArrayView piece)> &consume,
                          qint64 maxSize = -1);

FileResult<QByteArray> readWholeFile(const QString &path);

// What may happen to a file already under the target's name.
enum class Existing {
    Replace, // replaced once the new file is complete
    Keep, // never replaced, even by a writer racing this one
};

// Writes into a temporary file beside the target; the target gets the file
// only once produce has written all of it (and it reached the disk), so a
// failed write leaves any old file untouched and no half file under the
// name. produce writes the bytes into the device and returns false to give
// up; a failed write shows in the device's write() as usual.
FileResult<> writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &produce,
                                 Existing existing = Existing::Replace);
FileResult<> writeFileAtomically(const QString &path, const QByteArray &bytes,
                                 Existing existing = Existing::Replace);

// Removes every temporary file not yet published and stops new ones from
// being made: for a program that is about to end on a signal.
void removeTemporaryFiles();

} // namespace fileio
