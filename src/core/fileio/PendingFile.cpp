/*
 * Writes a new file under a temporary name and moves it over its target by a rename.
 * destinationFor decides whether the name may be taken, and which file, mode and folder that
 * means; PendingFile::write fills the temporary through a FileSink, and publish renames it. A
 * PendingFile owns its temporary until then and removes it if dropped. TemporaryFiles keeps the
 * names of those not yet published, for a program that must end early. For files whose sync was
 * put off, foldersToSync and syncFileSystemsOf flush whole file systems at once.
 */
#include "core/fileio/PendingFile.h"

#include "core/fileio/FileErrors.h"
#include "core/fileio/FileIo.h"
#include "core/fileio/FileSink.h"
#include "core/fileio/SystemFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QReadWriteLock>
#include <QRegularExpression>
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

    // The name is recorded before the file is made, so no temporary is ever on disk without
    // removeAll knowing of it. Threads may create side by side under the shared lock, which is why
    // the set needs a mutex of its own.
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
            // Restored because PendingFile::write looks for EEXIST to decide on another try.
            errno = createError;
        }
        return fd;
    }

    // For callers that do not hold lock_. create holds it already and so calls forgetLocked, since
    // taking it twice could block when removeAll is waiting.
    void forget(const QString &path)
    {
        QReadLocker changing(&lock_);
        forgetLocked(path);
    }

    void removeAll()
    {
        lock_.lockForWrite(); // never released: the program is ending
        // The write lock keeps every other user of the set out, so namesMutex_ is not needed. From
        // here on create and forget wait forever, and so would a second removeAll.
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

// Hidden, beside the target, so a rename never crosses file systems; the
// writer's process id in the name tells a later run whether the writer is
// gone: ".NAME.PID-xxxxxxxx".
QString temporaryNameFor(const QString &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QFileInfo info(target);
    // For page.html written by process 1234 this begins ".page.html.1234-". Cutting the name to
    // 200 characters leaves room for the number and the random letters. The form must stay in step
    // with temporaryNamePattern.
    QString name = QStringLiteral(".") + info.fileName().left(200)
                   + QStringLiteral(".%1-").arg(QCoreApplication::applicationPid());
    // sizeof counts the closing zero byte, hence the -1; bounded leaves out its upper limit, so
    // the index runs from 0 to 61.
    for (int n = 0; n < 8; ++n)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return info.dir().filePath(name);
}

const QRegularExpression &temporaryNamePattern()
{
    // The first group takes as much as it can, so dots in the name are kept:
    // ".a.b.html.1234-abcdefgh" gives "a.b.html" and "1234".
    static const QRegularExpression pattern(QStringLiteral("^\\.(.+)\\.([0-9]+)-[a-zA-Z0-9]{8}$"));
    return pattern;
}

// Where a new file for path goes, as mayTakeName decides.
struct Destination
{
    QString name;
    bool replacesFile = false; // an existing regular file: its bytes, its mode
    unsigned permissions = 0666; // less the umask
};

// The order of the checks decides which reason is given: same file first, then the kind of node,
// then Keep, then the right to write. The result names the real file to replace, which differs
// from path when a link is followed.
FileResult<Destination> destinationFor(const QString &path, fileio::Existing existing, const QString &source)
{
    using fileio::sys::Node;
    using Result = FileResult<Destination>;
    const auto refuse = [&path](FileError kind, const QString &reason) {
        return Result::failure(kind, fileio::writeFailure(path, reason));
    };
    if (path.isEmpty())
        return Result::failure(FileError::Missing,
                               QStringLiteral("Aucun nom de fichier n'a été donné pour l'enregistrement."));

    Destination destination{path};
    const fileio::sys::NodeInfo here = fileio::sys::infoOf(path, false);
    if (here.error != 0)
        return refuse(fileio::errorKindFor(here.error), fileio::reasonFor(here.error));
    // A free name suits all three Existing values. Should another writer take it before publish,
    // Keep is still held to by the rename used there.
    if (here.node == Node::Missing)
        return destination;
    const bool link = here.node == Node::SymbolicLink;
    const fileio::sys::NodeInfo reached = link ? fileio::sys::infoOf(path, true) : here;
    if (!source.isEmpty() && reached.node == Node::Regular) {
        const fileio::sys::NodeInfo from = fileio::sys::infoOf(source);
        // Device and inode together identify the file, so a hard link or another spelling of the
        // path is recognised. This comes before nameOnly, so a link leading to source is refused
        // even with ReplaceName.
        if (from.node == Node::Regular && from.device == reached.device && from.inode == reached.inode)
            return refuse(FileError::SameFile,
                          QStringLiteral("ce serait le fichier %1 lui-même").arg(fileio::nativePath(source)));
    }
    // A dangling link, or any link the caller replaces as a name, stands
    // for nothing but itself.
    const bool nameOnly = link && (reached.node == Node::Missing || existing == fileio::Existing::ReplaceName);
    if (!nameOnly && reached.node == Node::Directory)
        return refuse(FileError::Folder, fileio::notOrdinaryReason(reached.node));
    if (!nameOnly && reached.node != Node::Regular)
        return refuse(FileError::NotRegular, fileio::notOrdinaryReason(reached.node));
    // Placed after the node checks so that a folder is reported as a folder. Even a dangling link
    // takes up the name and is refused.
    if (existing == fileio::Existing::Keep)
        return refuse(FileError::AlreadyExists, fileio::reasonFor(EEXIST));
    // The rename will replace the link itself, so the file behind it needs no permission check and
    // its mode is not taken over.
    if (nameOnly)
        return destination;
    // QSaveFile's rule too: a file the teacher may not write stays.
    if (!fileio::sys::mayWrite(path)) {
        const int accessError = errno;
        return refuse(fileio::errorKindFor(accessError), fileio::reasonFor(accessError));
    }
    // Renaming onto the link would replace the link, so the target becomes the file it points to,
    // and the temporary goes into that file's folder.
    if (link)
        destination.name = QFileInfo(path).canonicalFilePath();
    destination.replacesFile = true;
    destination.permissions = reached.permissions;
    return destination;
}

} // namespace

namespace fileio {

// Runs the same checks as write, which repeats them because things may change in between. Only
// this call can pass a source, so a caller that needs the SameFile check must make it before
// writing.
FileResult<> mayTakeName(const QString &path, Existing existing, const QString &source)
{
    const FileResult<Destination> destination = destinationFor(path, existing, source);
    return destination.ok() ? FileResult<>() : FileResult<>::failure(destination);
}

void removeStaleTemporaries(const QString &folder, const QStringList &names)
{
    // These are compared with the name part found in a temporary, so they must be bare file names
    // without a folder.
    const QSet<QString> targets(names.cbegin(), names.cend());
    const QDir dir(folder);
    // The names alone: a folder of many pages is listed without a look at each file.
    QStringList hidden;
    // Names are gathered first and files removed afterwards, so the folder does not change while
    // it is being listed.
    sys::forEachEntry(folder, [&hidden](const QString &name, bool exactName, sys::Node node) {
        if (name.startsWith(QLatin1Char('.')) && exactName && node != sys::Node::Directory)
            hidden += name;
    });
    for (const QString &name : std::as_const(hidden)) {
        const QRegularExpressionMatch match = temporaryNamePattern().match(name);
        // All three must hold: the name has the temporary form, it belongs to one of the targets,
        // and the process whose number it carries is gone.
        if (match.hasMatch() && targets.contains(match.captured(1))
            && !sys::processRuns(match.captured(2).toLongLong()))
            sys::removeFile(dir.filePath(name));
    }
}

void removeTemporaryFiles()
{
    TemporaryFiles::instance().removeAll();
}

FileResult<> writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &produce,
                                 Existing existing)
{
    // Synced before the rename, so the target's name does not come to stand for data that has not
    // reached the disk.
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

// Emptying the other's temporary_ leaves one owner; otherwise the destructor of the moved-from
// object would delete the file.
PendingFile::PendingFile(PendingFile &&other) noexcept
    : shownPath_(std::move(other.shownPath_)),
      target_(std::move(other.target_)),
      folder_(std::move(other.folder_)),
      temporary_(std::exchange(other.temporary_, QString())),
      existing_(other.existing_),
      unchanged_(other.unchanged_),
      synced_(other.synced_)
{}

PendingFile &PendingFile::operator=(PendingFile &&other) noexcept
{
    if (this != &other) {
        // The temporary held so far is given up before the new one is taken. Without the test for
        // self-assignment this would delete the very file being kept.
        discard();
        shownPath_ = std::move(other.shownPath_);
        target_ = std::move(other.target_);
        folder_ = std::move(other.folder_);
        temporary_ = std::exchange(other.temporary_, QString());
        existing_ = other.existing_;
        unchanged_ = other.unchanged_;
        synced_ = other.synced_;
    }
    return *this;
}

PendingFile::~PendingFile()
{
    discard();
}

// Does nothing once published or already discarded, as temporary_ is then empty. The file goes
// before its record does, so removeAll can still find it at any moment in between.
void PendingFile::discard()
{
    if (temporary_.isEmpty())
        return;
    fileio::sys::removeFile(temporary_);
    TemporaryFiles::instance().forget(temporary_);
    temporary_.clear();
}

// Gives a complete but unpublished file. Any early return after the temporary was made removes it,
// through discard or the destructor of the local file.
FileResult<PendingFile> PendingFile::write(const QString &path, const std::function<bool(QIODevice &)> &produce,
                                           fileio::Existing existing, Sync sync)
{
    using Result = FileResult<PendingFile>;
    const auto fail = [&path](int errnoValue) {
        return Result::failure(fileio::errorKindFor(errnoValue),
                               fileio::writeFailure(path, fileio::reasonFor(errnoValue)));
    };
    const FileResult<Destination> destination = destinationFor(path, existing, {});
    if (!destination.ok())
        return Result::failure(destination);

    PendingFile file;
    file.shownPath_ = path;
    file.target_ = destination.value().name;
    // Taken from the target after a link was followed, so it is the folder, and the file system,
    // that really receives the file.
    file.folder_ = QFileInfo(file.target_).absolutePath();
    file.existing_ = existing;
    const unsigned permissions = destination.value().permissions;
    const bool replacing = destination.value().replacesFile;
    // If the old file cannot be opened for reading, -1 merely turns the comparison off and
    // everything is written.
    const int earlier = replacing ? fileio::sys::openForReading(file.target_) : -1;

    // The sink calls this at the first byte that differs, or from drain, so an unchanged file
    // never gets a temporary.
    const auto createTemporary = [&file, permissions] {
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            file.temporary_ = temporaryNameFor(file.target_);
            fd = TemporaryFiles::instance().create(file.temporary_, permissions);
            // Only a name already taken is worth another try, with new random letters; any other
            // error would come back each time.
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd < 0) {
            const int createError = errno;
            // The name may belong to someone else's file after EEXIST, so it is cleared to keep
            // discard from removing that file.
            file.temporary_.clear();
            errno = createError;
        }
        return fd;
    };
    FileSink sink(createTemporary, earlier);
    const bool produced = produce(sink);
    if (produced)
        sink.drain();
    // Closed only after drain, which may still compare with the earlier file or copy from it.
    if (earlier >= 0)
        fileio::sys::closeFile(earlier);
    const int fd = sink.fd();
    // A write that failed is why the producer gave up: its reason is said.
    int failure = sink.failure();
    if (failure == 0 && !produced) {
        // Closed before discard because Windows normally refuses to delete a file that is open. If
        // no difference had been met yet, there is neither a descriptor nor a temporary.
        if (fd >= 0)
            fileio::sys::closeFile(fd);
        file.discard();
        return Result::failure(FileError::Interrupted,
                               fileio::writeFailure(path, QStringLiteral("l'écriture a été interrompue")));
    }
    // No temporary exists in this case, so publish has nothing to rename, and synced_ keeps
    // foldersToSync from counting the file.
    if (failure == 0 && sink.unchanged()) {
        file.unchanged_ = true;
        file.synced_ = true;
        return file;
    }
    // Where a whole file system cannot be synced at once, each file is synced here even if the
    // caller wanted to put it off.
    file.synced_ = sync == Sync::Now || !fileio::sys::kCanSyncFileSystem;
    if (failure == 0 && file.synced_ && !fileio::sys::syncData(fd))
        failure = errno;
    // Creation takes the umask off the mode, so a replaced file's mode is set again: with umask
    // 022, 0664 would otherwise end up as 0644.
    if (failure == 0 && replacing && !fileio::sys::setPermissions(fd, permissions))
        failure = errno;
    // The close comes first in the condition so that it happens after a failure too. Its own error
    // counts, since some file systems report a failed write only then, but it does not hide an
    // earlier one.
    if (fd >= 0 && !fileio::sys::closeFile(fd) && failure == 0)
        failure = errno;
    if (failure != 0)
        return fail(failure);
    return file;
}

FileResult<> PendingFile::publish()
{
    if (unchanged_)
        return {};
    // Keep was checked before writing, but another writer may have taken the name since; this
    // rename fails instead of replacing that file.
    const bool published = existing_ == fileio::Existing::Keep ? fileio::sys::renameNoReplace(temporary_, target_)
                                                               : fileio::sys::renameReplacing(temporary_, target_);
    if (!published) {
        // Saved before discard, whose system calls may change errno.
        const int publishError = errno;
        discard();
        return FileResult<>::failure(fileio::errorKindFor(publishError),
                                     fileio::writeFailure(shownPath_, fileio::reasonFor(publishError)));
    }
    // The temporary name is gone after the rename, so it is struck off and cleared, which leaves
    // the destructor nothing to remove.
    TemporaryFiles::instance().forget(temporary_);
    temporary_.clear();
    return {};
}

FileResult<> syncFileSystemsOf(const QStringList &folders)
{
    QSet<quint64> synced;
    for (const QString &folder : folders) {
        const fileio::sys::NodeInfo info = fileio::sys::infoOf(folder);
        // One sync covers everything on a device: three folders, two of them on the same disk,
        // need two syncs. The first failure ends the loop, leaving later folders unsynced.
        if (synced.contains(info.device))
            continue;
        if (!fileio::sys::syncFileSystem(folder)) {
            const int syncError = errno;
            return FileResult<>::failure(
                fileio::errorKindFor(syncError),
                QStringLiteral("Les fichiers du dossier %1 n'ont pas pu être écrits sur le disque : %2.")
                    .arg(fileio::nativePath(folder), fileio::reasonFor(syncError)));
        }
        synced.insert(info.device);
    }
    return {};
}

QStringList foldersToSync(const QList<PendingFile *> &files)
{
    // A set, so many pages written to one folder name it once; the order of the result is
    // arbitrary.
    QSet<QString> folders;
    for (const PendingFile *file : files) {
        if (!file->synced())
            folders.insert(file->folder());
    }
    return folders.values();
}
