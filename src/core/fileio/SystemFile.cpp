/*
 * Puts one set of file calls over two systems, the C runtime and Win32 on Windows and POSIX
 * elsewhere, so callers get the same results and an error number in errno. Paths pass through
 * native() on their way to the system. Lookups go through fromStat and nodeOf into a NodeInfo, or
 * through missingOrError when the call failed. Helpers that call something else after a failure
 * save errno first and put it back. The sync observer is the one variable shared between calls;
 * syncData and syncFileSystem run it before they touch the disk where they sync at all.
 */
#include "core/fileio/SystemFile.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>

#ifdef Q_OS_WIN
#include "core/fileio/FileErrors.h"

#include <QDirIterator>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fileio::sys {
namespace {

// Atomic, so one thread may set it while another syncs. Null means nobody is told.
std::atomic<void (*)()> syncObserver = nullptr;

// Loads the pointer once and calls that copy; testing and calling the variable itself could hit
// null if it were reset in between.
void aboutToSync()
{
    if (const auto observer = syncObserver.load())
        observer();
}

// Must run straight after the failed call, while errno is still its own. A missing name, or a path
// that goes through a plain file ("a.txt/b", ENOTDIR), gives Node::Missing with error 0. Other
// failures, such as EACCES, also leave Node::Missing but set error, so check error before taking
// the name as free.
NodeInfo missingOrError()
{
    NodeInfo info;
    if (errno != ENOENT && errno != ENOTDIR)
        info.error = errno;
    return info;
}

// Looks at the type bits only: mode 0100644 masked with S_IFMT is 0100000, a regular file whatever
// its permissions.
Node nodeOf(unsigned mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG: return Node::Regular;
    case S_IFDIR: return Node::Directory;
    case S_IFCHR: return Node::Device;
#ifdef S_IFIFO
    case S_IFIFO: return Node::Fifo;
#endif
#ifndef Q_OS_WIN
    case S_IFBLK: return Node::Device;
    case S_IFSOCK: return Node::Socket;
    case S_IFLNK: return Node::SymbolicLink;
#endif
    default: return Node::Other;
    }
}

#ifdef Q_OS_WIN

// The returned string owns the characters, so c_str() on the temporary lasts just until the end of
// the full expression, enough for a single call.
std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Call it right after the failing Win32 function, since a later call may replace the value of
// GetLastError.
void keepWindowsError()
{
    errno = errnoForWindowsError(GetLastError());
}

// Windows has no inode in stat; the volume and file index name a file the
// same way, whatever path or hard link reaches it.
void identify(HANDLE handle, NodeInfo &info)
{
    BY_HANDLE_FILE_INFORMATION file;
    if (handle != INVALID_HANDLE_VALUE && GetFileInformationByHandle(handle, &file)) {
        info.device = file.dwVolumeSerialNumber;
        // Joins the two halves of the 64-bit index: high 1 and low 2 give 0x100000002. Without a
        // usable handle, device and inode stay 0.
        info.inode = (quint64(file.nFileIndexHigh) << 32) | file.nFileIndexLow;
    }
}

// Leaves device and inode at 0; identify fills them from a handle.
NodeInfo fromStat(const struct _stat64 &st)
{
    NodeInfo info;
    info.node = nodeOf(st.st_mode);
    info.size = st.st_size;
    info.permissions = st.st_mode & 0777;
    return info;
}

#else

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// The mask keeps the set-id and sticky bits besides the usual nine: 0104755 gives 04755.
NodeInfo fromStat(const struct stat &st)
{
    NodeInfo info;
    info.node = nodeOf(st.st_mode);
    info.size = st.st_size;
    info.device = st.st_dev;
    info.inode = st.st_ino;
    info.permissions = st.st_mode & 07777;
    return info;
}

#endif

} // namespace

#ifdef Q_OS_WIN

NodeInfo infoOf(int fd)
{
    struct _stat64 st;
    if (_fstat64(fd, &st) != 0)
        return missingOrError();
    NodeInfo info = fromStat(st);
    // The handle still belongs to fd, so it must not be closed here.
    identify(HANDLE(_get_osfhandle(fd)), info);
    return info;
}

NodeInfo infoOf(const QString &path, bool followLinks)
{
    const std::wstring name = native(path);
    if (!followLinks) {
        const DWORD attributes = GetFileAttributesW(name.c_str());
        // Any reparse point counts as a link here, and its size and identity stay 0. If the
        // attributes cannot be read, the code goes on to _wstat64, which sets errno for the
        // failure.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            NodeInfo info;
            info.node = Node::SymbolicLink;
            return info;
        }
    }
    struct _stat64 st;
    if (_wstat64(name.c_str(), &st) != 0)
        return missingOrError();
    NodeInfo info = fromStat(st);
    // Access 0 asks for metadata alone, and backup semantics are needed to open a folder. If the
    // open fails, the rest of the info still stands, without an identity.
    const HANDLE handle = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    identify(handle, info);
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    return info;
}

bool forEachEntry(const QString &folder, const std::function<void(const QString &, bool, Node)> &each)
{
    // QDirIterator reports no error for a folder that is missing, it just yields nothing, so this
    // check is what makes the call return false.
    if (infoOf(folder).node != Node::Directory) {
        errno = ENOTDIR;
        return false;
    }
    // Files hidden by their attribute stay out, as in the file manager.
    QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo info = entries.fileInfo();
        // The link test comes first because isDir and isFile answer for the link's target.
        each(info.fileName(), true,
             info.isSymLink() ? Node::SymbolicLink
             : info.isDir()   ? Node::Directory
             : info.isFile()  ? Node::Regular
                              : Node::Other);
    }
    return true;
}

int openForReading(const QString &path)
{
    // Binary mode stops the runtime from turning CR LF into LF and from ending the file at Ctrl-Z.
    return _wopen(native(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

int createNew(const QString &path, unsigned)
{
    return _wopen(native(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}

// _read returns an int, so a request is capped at 1 << 30 bytes: asking for 3 GiB gives 1 GiB at
// most, and the caller must read on until 0.
qint64 readSome(int fd, char *into, qint64 size)
{
    return _read(fd, into, unsigned(qMin<qint64>(size, 1 << 30)));
}

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const int written = _write(fd, data, unsigned(qMin<qint64>(size, 1 << 30)));
        if (written < 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Seeks, then reads, so the position of fd ends up after the bytes read.
qint64 readAt(int fd, qint64 offset, char *into, qint64 size)
{
    if (_lseeki64(fd, offset, SEEK_SET) < 0)
        return -1;
    return readSome(fd, into, size);
}

bool syncData(int fd)
{
    aboutToSync();
    return _commit(fd) == 0;
}

bool setPermissions(int, unsigned)
{
    return true; // a new file takes its folder's permissions
}

bool closeFile(int fd)
{
    return _close(fd) == 0;
}

bool removeFile(const QString &path)
{
    return _wunlink(native(path).c_str()) == 0;
}

bool mayWrite(const QString &path)
{
    return _waccess(native(path).c_str(), 2) == 0;
}

// Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists; write-through makes it
// return after the move has reached the disk.
bool renameNoReplace(const QString &from, const QString &to)
{
    if (MoveFileExW(native(from).c_str(), native(to).c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    keepWindowsError();
    return false;
}

bool renameReplacing(const QString &from, const QString &to)
{
    if (MoveFileExW(native(from).c_str(), native(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    keepWindowsError();
    return false;
}

bool syncFileSystem(const QString &)
{
    return true; // files are synced one by one there
}

bool processRuns(qint64 pid)
{
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    // An id that no process has gives ERROR_INVALID_PARAMETER. Other errors, such as denied
    // access, count as running.
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    // A finished process can still be opened while someone holds a handle to it, so the exit code
    // decides.
    const bool running = !GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

qint64 descriptorsLeft()
{
    return _getmaxstdio() - 16; // the C runtime's own limit; a few are taken
}

#else

NodeInfo infoOf(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0)
        return missingOrError();
    return fromStat(st);
}

// For a dangling link, stat fails with ENOENT and gives Node::Missing, while lstat gives
// Node::SymbolicLink.
NodeInfo infoOf(const QString &path, bool followLinks)
{
    struct stat st;
    const QByteArray name = native(path);
    if ((followLinks ? stat(name.constData(), &st) : lstat(name.constData(), &st)) != 0)
        return missingOrError();
    return fromStat(st);
}

bool forEachEntry(const QString &folder, const std::function<void(const QString &, bool, Node)> &each)
{
    const QByteArray path = native(folder);
    DIR *dir = opendir(path.constData());
    if (!dir)
        return false;
    for (;;) {
        // readdir returns null both at the end and on failure; errno tells them apart, and the
        // callback may have changed it in the previous round.
        errno = 0;
        const dirent *entry = readdir(dir);
        if (!entry)
            break;
        const QByteArray raw(entry->d_name);
        if (raw == "." || raw == "..")
            continue;
        Node node = Node::Other;
        switch (entry->d_type) {
        case DT_REG: node = Node::Regular; break;
        case DT_DIR: node = Node::Directory; break;
        case DT_LNK: node = Node::SymbolicLink; break;
        case DT_FIFO: node = Node::Fifo; break;
        case DT_SOCK: node = Node::Socket; break;
        case DT_CHR:
        case DT_BLK: node = Node::Device; break;
        // Some file systems leave d_type unknown, so the entry itself is asked; if that fails too,
        // it stays Node::Other.
        default: {
            struct stat st;
            if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                node = nodeOf(st.st_mode);
        }
        }
        const QString name = QFile::decodeName(raw);
        // A name that does not survive decoding and encoding again cannot be used to open the
        // entry, hence the flag.
        each(name, QFile::encodeName(name) == raw, node);
    }
    // closedir may change errno. Zero here means the loop stopped at the real end.
    const int readError = errno;
    closedir(dir);
    errno = readError;
    return readError == 0;
}

int openForReading(const QString &path)
{
    // O_NONBLOCK: a named pipe without writer would otherwise hold the
    // open forever; the caller refuses anything but a regular file.
    return open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// O_EXCL also refuses a dangling link. The umask narrows these permissions, unlike those given to
// setPermissions.
int createNew(const QString &path, unsigned permissions)
{
    return open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, permissions);
}

// Retries when a signal interrupts the read before any data came; a short read is returned as it
// is.
qint64 readSome(int fd, char *into, qint64 size)
{
    for (;;) {
        const ssize_t got = read(fd, into, size_t(size));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

// A write may take part of the data: if 4 of 10 bytes go out, the next round starts at byte 4 with
// 6 left.
bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

qint64 readAt(int fd, qint64 offset, char *into, qint64 size)
{
    for (;;) {
        const ssize_t got = pread(fd, into, size_t(size), off_t(offset));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

// fdatasync writes the contents and the metadata needed to read them back, such as the size, but
// need not write the timestamps.
bool syncData(int fd)
{
    aboutToSync();
    return fdatasync(fd) == 0;
}

bool setPermissions(int fd, unsigned permissions)
{
    return fchmod(fd, permissions) == 0;
}

bool closeFile(int fd)
{
    // Linux releases the descriptor even when close reports an error.
    return close(fd) == 0 || errno == EINTR;
}

bool removeFile(const QString &path)
{
    return unlink(native(path).constData()) == 0;
}

bool mayWrite(const QString &path)
{
    // The effective (and file-system) ids decide, as for the open itself.
    return faccessat(AT_FDCWD, native(path).constData(), W_OK, AT_EACCESS) == 0;
}

// Tries three ways in turn, each failing if the target exists: a rename with a flag, a hard link,
// then an exclusively created placeholder.
bool renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = native(from);
    const QByteArray target = native(to);
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // These errors mean the kernel or file system lacks the flag; others, EEXIST among them, are
    // final.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
#endif
    // A second name for the complete file: link fails if the name exists.
    if (link(source.constData(), target.constData()) == 0) {
        unlink(source.constData());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return false;
    // Neither on this file system: claim the name, then fill it.
    const int claim = open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (claim < 0)
        return false;
    close(claim);
    // Replaces the empty file just claimed; O_EXCL let one racing caller get this far.
    if (rename(source.constData(), target.constData()) == 0)
        return true;
    // Removing the claim frees the name again, and the caller still sees why the rename failed.
    const int renameError = errno;
    unlink(target.constData());
    errno = renameError;
    return false;
}

bool renameReplacing(const QString &from, const QString &to)
{
    return rename(native(from).constData(), native(to).constData()) == 0;
}

bool syncFileSystem(const QString &folder)
{
    aboutToSync();
    // syncfs takes a descriptor, and any on that file system will do; O_DIRECTORY refuses a path
    // that is no folder.
    const int fd = open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
#ifdef Q_OS_LINUX
    const bool synced = syncfs(fd) == 0;
#else
    sync();
    const bool synced = true;
#endif
    const int syncError = errno;
    close(fd);
    errno = syncError;
    return synced;
}

// Signal 0 only checks. EPERM means the process exists under another user, so it counts as
// running. Ids of 0 and below would address process groups.
bool processRuns(qint64 pid)
{
    return pid > 0 && (kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

qint64 descriptorsLeft()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 1 << 20;
    // The descriptors already open: standard streams, Qt's own, the caller's.
    qint64 open = 16;
#ifdef Q_OS_LINUX
    // QDir::System is needed to list descriptors of pipes and sockets, whose links lead to no real
    // path. With a limit of 1024 and 10 entries, 1014 are left.
    open =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
#endif
    return qint64(limit.rlim_cur) - open;
}

#endif

// Passing null turns the observer off again.
void observeSyncs(void (*observer)())
{
    syncObserver = observer;
}

} // namespace fileio::sys
