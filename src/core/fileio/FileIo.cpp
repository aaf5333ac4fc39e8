/*
 * Reads files whole or piece by piece and lists folders, turning each failure into a FileResult.
 * InputFile opens the file, makes sure it is a regular one and closes it when it goes out of
 * scope. Both readers ask failed() first, then compare the size with their limit, then read. The
 * size taken at opening only guides limits and buffers; the end of the file is where a read gives
 * 0 bytes.
 */
#include "core/fileio/FileIo.h"

#include "core/fileio/FileErrors.h"
#include "core/fileio/SystemFile.h"

#include <QDir>

#include <cerrno>

namespace fileio {
namespace {

// An open exercise file that is known to be a regular file.
class InputFile
{
public:
    // A constructor cannot return a failure, so it is kept in kind_ and error_; callers must ask
    // failed() before reading.
    explicit InputFile(const QString &path) : path_(path)
    {
        fd_ = sys::openForReading(path);
        if (fd_ < 0) {
            // Windows refuses to open a folder as if access were denied,
            // Linux a socket as if no device were there: what the node is
            // says more.
            const int openError = errno;
            // This second look may change errno, so the error of the opening was saved first. A
            // missing or regular node explains nothing more, and then that saved error is
            // reported.
            const sys::Node node = sys::infoOf(path).node;
            if (node != sys::Node::Missing && node != sys::Node::Regular)
                fail(node == sys::Node::Directory ? FileError::Folder : FileError::NotRegular, notOrdinaryReason(node));
            else
                fail(errorKindFor(openError), reasonFor(openError));
            return;
        }
        // Asked of the descriptor, not the path, so the answer is about the file really opened
        // even if the name has changed hands since.
        const sys::NodeInfo info = sys::infoOf(fd_);
        if (info.error != 0)
            fail(errorKindFor(info.error), reasonFor(info.error));
        else if (info.node != sys::Node::Regular)
            fail(info.node == sys::Node::Directory ? FileError::Folder : FileError::NotRegular,
                 notOrdinaryReason(info.node));
        size_ = info.size;
    }
    ~InputFile()
    {
        if (fd_ >= 0)
            sys::closeFile(fd_);
    }
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    bool failed() const { return kind_ != FileError::None; }
    // Carries the kept failure into whatever result type the calling reader returns.
    template <typename T>
    FileResult<T> failure() const
    {
        return FileResult<T>::failure(kind_, error_);
    }
    qint64 size() const { return size_; }

    // Bytes read into `into`, 0 at the end, -1 with the failure kept.
    qint64 read(char *into, qint64 size)
    {
        const qint64 got = sys::readSome(fd_, into, size);
        if (got < 0) {
            const int readError = errno;
            fail(errorKindFor(readError), reasonFor(readError));
        }
        return got;
    }

private:
    void fail(FileError kind, const QString &reason)
    {
        kind_ = kind;
        error_ = readFailure(path_, reason);
    }

    QString path_;
    FileError kind_ = FileError::None;
    QString error_;
    int fd_ = -1;
    qint64 size_ = 0;
};

constexpr qint64 kPieceSize = 1024 * 1024;

} // namespace

QString tooLargeFailure(const QString &path, qint64 size)
{
    return readFailure(path, QStringLiteral("il est trop grand pour être ouvert (%1)").arg(sizeText(size)));
}

template <typename T>
static FileResult<T> tooLarge(const QString &path, qint64 size)
{
    return FileResult<T>::failure(FileError::TooLarge, tooLargeFailure(path, size));
}

FileResult<> readInPieces(const QString &path, const std::function<bool(QByteArrayView piece)> &consume, qint64 maxSize)
{
    InputFile file(path);
    if (file.failed())
        return file.failure<std::monostate>();
    // A negative maxSize means no limit; 0 lets only an empty file through.
    if (maxSize >= 0 && file.size() > maxSize)
        return tooLarge<std::monostate>(path, file.size());
    // The extra byte keeps the buffer from being empty: a file of 0 bytes gets a buffer of 1, as a
    // read into no space would look like the end. Large files are held to 1 MiB a piece.
    QByteArray buffer(qMin(kPieceSize, file.size() + 1), Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return file.failure<std::monostate>();
        // Stopping because consume returned false is a success too; a caller that must tell the
        // two apart has to remember it itself.
        if (got == 0 || !consume(QByteArrayView(buffer.constData(), got)))
            return {};
    }
}

qint64 openFilesLeft()
{
    return sys::descriptorsLeft();
}

FileResult<QList<FolderEntry>> listFolder(const QString &folder)
{
    QList<FolderEntry> entries;
    const QDir dir(folder);
    const bool listed = sys::forEachEntry(folder, [&](const QString &name, bool exactName, sys::Node node) {
        if (name.startsWith(QLatin1Char('.')))
            return;
        const QString path = dir.filePath(name);
        // A link to a folder is left out, while a link to a file, or to nothing, is kept with
        // folder false. When the name is not exact the path cannot reach the entry, so it is not
        // looked up but listed with nameNotUtf8 set.
        if (node == sys::Node::SymbolicLink && exactName && sys::infoOf(path).node == sys::Node::Directory)
            return;
        entries += FolderEntry{path, node == sys::Node::Directory, !exactName};
    });
    if (!listed) {
        const int listError = errno;
        return FileResult<QList<FolderEntry>>::failure(
            errorKindFor(listError),
            QStringLiteral("Le dossier %1 n'a pas pu être lu : %2.").arg(nativePath(folder), reasonFor(listError)));
    }
    return entries;
}

FileResult<QByteArray> readWholeFile(const QString &path)
{
    InputFile file(path);
    if (file.failed())
        return file.failure<QByteArray>();
    // Checked before the buffer is allocated, so a huge file is refused without asking for its
    // memory.
    if (file.size() > kMaxHeldBytes)
        return tooLarge<QByteArray>(path, file.size());
    QByteArray bytes(file.size(), Qt::Uninitialized);
    qint64 filled = 0;
    // A read may give fewer bytes than asked for, so it is repeated until the buffer is full. A
    // file that shrank ends the loop early, and truncate then cuts off the bytes never filled.
    while (filled < bytes.size()) {
        const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return file.failure<QByteArray>();
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    // A file that grows meanwhile is read on to its end, within the limit.
    char more[64 * 1024];
    for (;;) {
        const qint64 got = file.read(more, sizeof more);
        if (got < 0)
            return file.failure<QByteArray>();
        if (got == 0)
            return bytes;
        // Checked before appending, so the bytes held never exceed the limit. The size in the
        // message is what has been read so far.
        if (bytes.size() + got > kMaxHeldBytes)
            return tooLarge<QByteArray>(path, bytes.size() + got);
        bytes.append(more, got);
    }
}

} // namespace fileio
