#include "core/fileio/SystemFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#ifdef Q_OS_WIN
#include "core/fileio/FileErrors.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fileio::sys {
namespace {

NodeInfo missingOrError()
{
    NodeInfo info;
    if (errno != ENOENT && errno != ENOTDIR)
        info.error = errno;
    return info;
}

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

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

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
        info.inode = (quint64(file.nFileIndexHigh) << 32) | file.nFileIndexLow;
    }
}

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
    identify(HANDLE(_get_osfhandle(fd)), info);
    return info;
}

NodeInfo infoOf(const QString &path, bool followLinks)
{
    const std::wstring name = native(path);
    if (!followLinks) {
        const DWORD attributes = GetFileAttributesW(name.c_str());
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
    const HANDLE handle = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    identify(handle, info);
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    return info;
}

int openForReading(const QString &path)
{
    return _wopen(native(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

int createNew(const QString &path, unsigned)
{
    return _wopen(native(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}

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

bool syncData(int fd)
{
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

#else

NodeInfo infoOf(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0)
        return missingOrError();
    return fromStat(st);
}

NodeInfo infoOf(const QString &path, bool followLinks)
{
    struct stat st;
    const QByteArray name = native(path);
    if ((followLinks ? stat(name.constData(), &st) : lstat(name.constData(), &st)) != 0)
        return missingOrError();
    return fromStat(st);
}

int openForReading(const QString &path)
{
    // O_NONBLOCK: a named pipe without writer would otherwise hold the
    // open forever; the caller refuses anything but a regular file.
    return open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int createNew(const QString &path, unsigned permissions)
{
    return open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, permissions);
}

qint64 readSome(int fd, char *into, qint64 size)
{
    for (;;) {
        const ssize_t got = read(fd, into, size_t(size));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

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

bool syncData(int fd)
{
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

bool renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = native(from);
    const QByteArray target = native(to);
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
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
    if (rename(source.constData(), target.constData()) == 0)
        return true;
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

#endif

} // namespace fileio::sys
