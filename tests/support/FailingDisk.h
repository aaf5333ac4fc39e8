#pragma once

#include "tests/support/SkipOnWindows.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

// Real file-system failures for the tests, also when they run as root:
// permissions are checked as an ordinary user for the life of the guard
// (the file-system user id of this thread; root otherwise reads and
// writes everything), and a full disk is either a tiny tmpfs (as root) or
// a file-size limit on this process. Windows has none of these means:
// there a test that needs them is skipped, saying why.
using namespace Qt::StringLiterals;

namespace failing_disk {

class AsOrdinaryUser
{
public:
    // Windows checks every process against its user's rights already.
    AsOrdinaryUser()
    {
#ifndef Q_OS_WIN
        if (geteuid() == 0) {
            setfsuid(65534);
            switched_ = true;
        }
#endif
    }
    ~AsOrdinaryUser()
    {
#ifndef Q_OS_WIN
        if (switched_)
            setfsuid(0);
#endif
    }

private:
    bool switched_ = false;
};

// A folder an ordinary user may write in, inside the test's own folder.
inline QString openFolder(const QString &parent, const QString &name)
{
    QDir(parent).mkpath(name);
    const QString path = QDir(parent).filePath(name);
    QFile::setPermissions(parent, QFileDevice::Permissions(0x7777));
    QFile::setPermissions(path, QFileDevice::Permissions(0x7777));
    return path;
}

// An earlier file that an ordinary user may replace.
inline bool writeOldFile(const QString &path, const QByteArray &bytes)
{
    return test_files::writeBytes(path, bytes) && QFile::setPermissions(path, QFileDevice::Permissions(0x6666));
}

inline void makeReadOnly(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

inline void makeUnreadable(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::Permissions());
}

#ifndef Q_OS_WIN
// Writes beyond `bytes` fail with EFBIG instead of killing the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// A tmpfs of a few kilobytes mounted on `folder`, when the test may mount.
class TinyDisk
{
public:
    TinyDisk(const QString &folder, int kilobytes) : folder_(folder)
    {
        if (geteuid() != 0)
            return;
        mounted_ = QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s,
                                                  QString(u"size=%1k,mode=1777"_s).arg(kilobytes), u"tmpfs"_s, folder})
                   == 0;
    }
    ~TinyDisk()
    {
        if (mounted_)
            QProcess::execute(u"umount"_s, {folder_});
    }
    bool mounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_ = false;
};
#endif

} // namespace failing_disk
