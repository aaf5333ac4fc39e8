#include "core/fileio/FileIo.h"

#include "core/fileio/FileErrors.h"
#include "core/fileio/SystemFile.h"

#include <cerrno>

namespace fileio {
namespace {

// An open exercise file that is known to be a regular file.
class InputFile
{
public:
    explicit InputFile(const QString &path) : path_(path)
    {
        fd_ = sys::openForReading(path);
        if (fd_ < 0) {
            // Windows refuses to open a folder as if access were denied.
            const int openError = errno;
            const bool folder = sys::infoOf(path).node == sys::Node::Directory;
            error_ = readFailure(path, folder ? notOrdinaryReason(sys::Node::Directory) : reasonFor(openError));
            return;
        }
        const sys::NodeInfo info = sys::infoOf(fd_);
        if (info.error != 0)
            error_ = readFailure(path, reasonFor(info.error));
        else if (info.node != sys::Node::Regular)
            error_ = readFailure(path, notOrdinaryReason(info.node));
        size_ = info.size;
    }
    ~InputFile()
    {
        if (fd_ >= 0)
            sys::closeFile(fd_);
    }
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    const QString &error() const { return error_; }
    qint64 size() const { return size_; }

    // Bytes read into `into`, 0 at the end, -1 with error() set.
    qint64 read(char *into, qint64 size)
    {
        const qint64 got = sys::readSome(fd_, into, size);
        if (got < 0)
            error_ = readFailure(path_, reasonFor(errno));
        return got;
    }

private:
    QString path_;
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

FileResult<> readInPieces(const QString &path, const std::function<bool(QByteArrayView piece)> &consume,
                          qint64 maxSize)
{
    InputFile file(path);
    if (!file.error().isEmpty())
        return FileResult<>::failure(file.error());
    if (maxSize >= 0 && file.size() > maxSize)
        return FileResult<>::failure(tooLargeFailure(path, file.size()));
    QByteArray buffer(qMin(kPieceSize, file.size() + 1), Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return FileResult<>::failure(file.error());
        if (got == 0 || !consume(QByteArrayView(buffer.constData(), got)))
            return {};
    }
}

FileResult<QByteArray> readWholeFile(const QString &path)
{
    InputFile file(path);
    if (!file.error().isEmpty())
        return FileResult<QByteArray>::failure(file.error());
    if (file.size() > kMaxHeldBytes)
        return FileResult<QByteArray>::failure(tooLargeFailure(path, file.size()));
    QByteArray bytes(file.size(), Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < bytes.size()) {
        const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return FileResult<QByteArray>::failure(file.error());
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
            return FileResult<QByteArray>::failure(file.error());
        if (got == 0)
            return bytes;
        if (bytes.size() + got > kMaxHeldBytes)
            return FileResult<QByteArray>::failure(tooLargeFailure(path, bytes.size() + got));
        bytes.append(more, got);
    }
}

} // namespace fileio
