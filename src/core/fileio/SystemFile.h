#pragma once

#include <QString>

#include <functional>

// The few system calls the file layer makes, each leaving its error number
// in errno (on Windows the C runtime's, or a Windows error mapped to it), so
// the caller can take the reason from the call that failed. Qt's file
// classes do not promise to keep errno.
namespace fileio::sys {

enum class Node { Missing, Regular, Directory, Fifo, Socket, Device, SymbolicLink, Other };

struct NodeInfo
{
    Node node = Node::Missing;
    int error = 0; // errno when the node could not be looked at (not ENOENT)
    qint64 size = 0;
    quint64 device = 0;
    quint64 inode = 0; // with device, names the file however it is reached
    unsigned permissions = 0;
};

NodeInfo infoOf(int fd);
// Follows symbolic links unless told not to (then Node::SymbolicLink).
NodeInfo infoOf(const QString &path, bool followLinks = true);

// Calls each with every entry of the folder but "." and ".." (on Windows,
// but those hidden by their attribute too): its name, whether
// that name gives back the entry's own bytes (not when they are not UTF-8),
// and its node, links not followed (Node::Other when it cannot be told).
// False with errno if the folder cannot be read.
bool forEachEntry(const QString &folder,
                  const std::function<void(const QString &name, bool exactName, Node node)> &each);

// -1 on failure. Opening never waits on a named pipe or a device.
int openForReading(const QString &path);
// A new file, never an existing one: -1 with EEXIST if the name is taken.
int createNew(const QString &path, unsigned permissions);
// Bytes read, 0 at the end, -1 on failure.
qint64 readSome(int fd, char *into, qint64 size);
// The same from offset, the file's position left alone where it can be.
qint64 readAt(int fd, qint64 offset, char *into, qint64 size);
bool writeAll(int fd, const char *data, qint64 size);
bool syncData(int fd);
bool setPermissions(int fd, unsigned permissions);
bool closeFile(int fd);
bool removeFile(const QString &path);
// Whether this process may write into the existing file (errno if not).
bool mayWrite(const QString &path);

// Renames from over to; false (EEXIST) if to exists, even as a dangling
// link, and only one of several racing callers succeeds.
bool renameNoReplace(const QString &from, const QString &to);
bool renameReplacing(const QString &from, const QString &to);

#ifdef Q_OS_WIN
inline constexpr bool kCanSyncFileSystem = false; // each file is synced alone
#else
inline constexpr bool kCanSyncFileSystem = true;
#endif

// Everything written so far on the file system that holds folder reaches
// the disk.
bool syncFileSystem(const QString &folder);

// Called at every sync (syncData, syncFileSystem) before it is made, so a
// test can see what is on the disk at that moment; none by default.
void observeSyncs(void (*observer)());

// Whether the process of this id still runs (or may: when it cannot be
// told, it is taken as running).
bool processRuns(qint64 pid);

// How many more files this process may hold open at once, roughly.
qint64 descriptorsLeft();

} // namespace fileio::sys
