#include "core/fileio/FileErrors.h"
#include "core/fileio/FileIo.h"
#include "core/fileio/FileSink.h"
#include "core/fileio/PendingFile.h"
#include "core/fileio/SystemFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QReadWriteLock>
#include <QSet>

#include <cerrno>

namespace {

// The temporary files of this process, so that a program ending on a
// signal can remove them. Creating one takes the lock shared; removing
// them all takes it for good, so no file is created after that.
class TemporaryFiles
{
public:
    static TemporaryFiles &instance()
    {
        static TemporaryFiles files;
        return files;
    }

    int create(const QString &path, unsigned permissions)
    {
        QReadLocker creating(&lock_);
        {
            QMutexLocker changing(&namesMutex_);
            names_.insert(path);
        }
        const int fd = fileio::sys::createNew(path, permissions);
        if (fd < 0) {
            const int createError = errno;
            forgetLocked(path);
            errno = createError;
        }
        return fd;
    }

    void forget(const QString &path)
    {
        QReadLocker changing(&lock_);
        forgetLocked(path);
    }

    void removeAll()
    {
        lock_.lockForWrite(); // never released: the program is ending
        for (const QString &name : std::as_const(names_))
            fileio::sys::removeFile(name);
        names_.clear();
    }

private:
    void forgetLocked(const QString &path)
    {
        QMutexLocker changing(&namesMutex_);
        names_.remove(path);
    }

    QReadWriteLock lock_;
    QMutex namesMutex_;
    QSet<QString> names_;
};

// Hidden, beside the target, so a rename never crosses file systems.
QString temporaryNameFor(const QString &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QFileInfo info(target);
    QString name = QStringLiteral(".") + info.fileName().left(200) + QStringLiteral(".");
    for (int n = 0; n < 8; ++n)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return info.dir().filePath(name);
}

} // namespace

namespace fileio {

void removeTemporaryFiles()
{
    TemporaryFiles::instance().removeAll();
}

FileResult<> writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &produce,
                                 Existing existing)
{
    FileResult<PendingFile> pending = PendingFile::write(path, produce, existing, PendingFile::Sync::Now);
    if (!pending.ok())
        return FileResult<>::failure(pending);
    return pending.value().publish();
}

FileResult<> writeFileAtomically(const QString &path, const QByteArray &bytes, Existing existing)
{
    return writeFileAtomically(
        path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, existing);
}

} // namespace fileio

PendingFile::PendingFile(PendingFile &&other) noexcept
    : shownPath_(std::move(other.shownPath_)), target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, QString())), existing_(other.existing_)
{
}

PendingFile &PendingFile::operator=(PendingFile &&other) noexcept
{
    if (this != &other) {
        discard();
        shownPath_ = std::move(other.shownPath_);
        target_ = std::move(other.target_);
        temporary_ = std::exchange(other.temporary_, QString());
        existing_ = other.existing_;
    }
    return *this;
}

PendingFile::~PendingFile()
{
    discard();
}

void PendingFile::discard()
{
    if (temporary_.isEmpty())
        return;
    fileio::sys::removeFile(temporary_);
    TemporaryFiles::instance().forget(temporary_);
    temporary_.clear();
}

QString PendingFile::folder() const
{
    return QFileInfo(target_).absolutePath();
}

FileResult<PendingFile> PendingFile::write(const QString &path, const std::function<bool(QIODevice &)> &produce,
                                           fileio::Existing existing, Sync sync)
{
    using fileio::sys::Node;
    using Result = FileResult<PendingFile>;
    const auto fail = [&path](const QString &reason) { return Result::failure(fileio::writeFailure(path, reason)); };
    if (path.isEmpty())
        return Result::failure(QStringLiteral("Aucun nom de fichier n'a été donné pour l'enregistrement."));

    PendingFile file;
    file.shownPath_ = path;
    file.target_ = path;
    file.existing_ = existing;
    unsigned permissions = 0666; // less the umask
    bool replacing = false;

    const fileio::sys::NodeInfo here = fileio::sys::infoOf(path, false);
    if (here.error != 0)
        return fail(fileio::reasonFor(here.error));
    if (here.node != Node::Missing) {
        const fileio::sys::NodeInfo reached =
            here.node == Node::SymbolicLink ? fileio::sys::infoOf(path, true) : here;
        const bool dangling = here.node == Node::SymbolicLink && reached.node == Node::Missing;
        if (!dangling && reached.node != Node::Regular)
            return fail(fileio::notOrdinaryReason(reached.node));
        if (existing == fileio::Existing::Keep)
            return fail(fileio::reasonFor(EEXIST));
        if (!dangling) {
            // QSaveFile's rule too: a file the teacher may not write stays.
            if (!fileio::sys::mayWrite(path))
                return fail(fileio::reasonFor(errno));
            if (here.node == Node::SymbolicLink)
                file.target_ = QFileInfo(path).canonicalFilePath();
            permissions = reached.permissions;
            replacing = true;
        }
    }

    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        file.temporary_ = temporaryNameFor(file.target_);
        fd = TemporaryFiles::instance().create(file.temporary_, permissions);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int createError = errno;
        file.temporary_.clear();
        return fail(fileio::reasonFor(createError));
    }

    int failure = 0;
    bool produced = false;
    {
        FileSink sink(fd);
        produced = produce(sink);
        if (!sink.drain())
            failure = sink.failure();
    }
    const bool syncNow = sync == Sync::Now || !fileio::sys::kCanSyncFileSystem;
    if (failure == 0 && !produced) {
        fileio::sys::closeFile(fd);
        return fail(QStringLiteral("l'écriture a été interrompue"));
    }
    if (failure == 0 && syncNow && !fileio::sys::syncData(fd))
        failure = errno;
    if (failure == 0 && replacing && !fileio::sys::setPermissions(fd, permissions))
        failure = errno;
    if (!fileio::sys::closeFile(fd) && failure == 0)
        failure = errno;
    if (failure != 0)
        return fail(fileio::reasonFor(failure));
    return file;
}

FileResult<> PendingFile::publish()
{
    const bool published = existing_ == fileio::Existing::Keep
                               ? fileio::sys::renameNoReplace(temporary_, target_)
                               : fileio::sys::renameReplacing(temporary_, target_);
    if (!published) {
        const int publishError = errno;
        discard();
        return FileResult<>::failure(fileio::writeFailure(shownPath_, fileio::reasonFor(publishError)));
    }
    TemporaryFiles::instance().forget(temporary_);
    temporary_.clear();
    return {};
}

FileResult<> syncFileSystemsOf(const QStringList &folders)
{
    QSet<quint64> synced;
    for (const QString &folder : folders) {
        const fileio::sys::NodeInfo info = fileio::sys::infoOf(folder);
        if (synced.contains(info.device))
            continue;
        if (!fileio::sys::syncFileSystem(folder)) {
            return FileResult<>::failure(
                QStringLiteral("Les fichiers du dossier %1 n'ont pas pu être écrits sur le disque : %2.")
                    .arg(fileio::nativePath(folder), fileio::reasonFor(errno)));
        }
        synced.insert(info.device);
    }
    return {};
}
