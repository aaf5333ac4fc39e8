#pragma once

#include "core/fileio/FileResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;

// File access for exercises and pages. Only regular files are read, and
// only a regular file or a symbolic link is ever replaced. Every failure
// is a French sentence naming the file and the reason, with its kind.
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

struct FolderEntry
{
    QString path;
    bool folder = false; // a folder itself, not a link to one
    bool nameNotUtf8 = false; // the path cannot name the entry: its bytes are not UTF-8
};

// The entries of a folder, but those whose name begins with a dot (hidden
// files, the temporary files of pages being written) and the links to
// folders, in no particular order.
FileResult<QList<FolderEntry>> listFolder(const QString &folder);

// What may happen to a file already under the target's name.
enum class Existing {
    Replace, // replaced once the new file is complete; through a symbolic
             // link, the file it points to
    ReplaceName, // the same, but a symbolic link is itself replaced and
                 // what it points to is never written
    Keep, // never replaced, even by a writer racing this one
};

// The one rule for a name about to get a new file: never a folder, a
// device, a named pipe or a socket (nor, through a link, one of them),
// nothing at all with Keep, never a file this process may not write, and
// never source itself (the file the new one is made from), whatever names
// reach it. Fails with the kind and the French sentence.
FileResult<> mayTakeName(const QString &path, Existing existing, const QString &source = {});

// Writes into a temporary file beside the target; the target gets the file
// only once produce has written all of it (and it reached the disk), so a
// failed write leaves any old file untouched and no half file under the
// name. produce writes the bytes into the device and returns false to give
// up; a failed write shows in the device's write() as usual.
FileResult<> writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &produce,
                                 Existing existing = Existing::Replace);
FileResult<> writeFileAtomically(const QString &path, const QByteArray &bytes, Existing existing = Existing::Replace);

// Removes the temporary files that a writer of one of these names in
// folder left when it was killed (its process is gone): the ones of a
// writer still running are never touched.
void removeStaleTemporaries(const QString &folder, const QStringList &names);

// How many more files this process may hold open at once, roughly.
qint64 openFilesLeft();

// Removes every temporary file not yet published and stops new ones from
// being made: for a program that is about to end on a signal.
void removeTemporaryFiles();

} // namespace fileio
