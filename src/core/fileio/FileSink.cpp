/*
 * Collects a producer's bytes and either compares them with an earlier file or writes them to one
 * opened on demand. Bytes pass from writeData through the buffer to writeNow; the first difference
 * makes openAndCopyEarlier end the comparing for good. drain must follow the last write, as it
 * empties the buffer and checks where the earlier file ends. The first error stays in failure_ and
 * stops later writes.
 */
#include "core/fileio/FileSink.h"

#include "core/fileio/SystemFile.h"

#include <cerrno>
#include <cstring>

FileSink::FileSink(std::function<int()> openFile, int earlierFd)
    : openFile_(std::move(openFile)), earlierFd_(earlierFd), comparing_(earlierFd >= 0)
{
    buffer_.reserve(kBufferSize);
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool FileSink::flushBuffer()
{
    if (failure_ == 0 && !buffer_.isEmpty())
        writeNow(buffer_.constData(), buffer_.size());
    buffer_.clear();
    return failure_ == 0;
}

bool FileSink::drain()
{
    if (!flushBuffer())
        return false;
    // Everything so far matched, so one byte read at matched_ tells whether the earlier file ends
    // there too. If it held 100 bytes and the new one 80, a byte is found and the 80 are copied
    // into a new file.
    if (comparing_) {
        char more = 0;
        const qint64 left = fileio::sys::readAt(earlierFd_, matched_, &more, 1);
        if (left == 0) {
            unchanged_ = true;
            return true;
        }
    }
    // An empty new file has written nothing yet, so it is created here.
    return fd_ >= 0 || openAndCopyEarlier();
}

qint64 FileSink::writeData(const char *data, qint64 size)
{
    if (failure_ != 0)
        return -1;
    // Only the end of the new file may find the earlier one longer.
    if (buffer_.size() + size > kBufferSize && !flushBuffer())
        return -1;
    // A piece this large has already forced out any buffered bytes, so writing it directly keeps
    // the order.
    if (size >= kBufferSize) {
        if (!writeNow(data, size))
            return -1;
    } else {
        buffer_.append(data, size);
    }
    return size;
}

bool FileSink::writeNow(const char *data, qint64 size)
{
    if (comparing_ && sameAsEarlier(data, size)) {
        matched_ += size;
        return true;
    }
    // matched_ stops before the piece that differs, so that piece is written whole after the
    // copied bytes.
    if (fd_ < 0 && !openAndCopyEarlier())
        return false;
    return fileio::sys::writeAll(fd_, data, size) || fail();
}

bool FileSink::sameAsEarlier(const char *data, qint64 size)
{
    earlier_.resize(qMin<qint64>(size, kBufferSize));
    for (qint64 done = 0; done < size;) {
        const qint64 got = fileio::sys::readAt(earlierFd_, matched_ + done, earlier_.data(),
                                               qMin<qint64>(size - done, earlier_.size()));
        // The earlier file ending too soon, or failing to be read, counts as a difference.
        if (got <= 0 || std::memcmp(earlier_.constData(), data + done, size_t(got)) != 0)
            return false;
        done += got;
    }
    return true;
}

// The file opened at last, holding first the bytes found the same.
bool FileSink::openAndCopyEarlier()
{
    comparing_ = false;
    fd_ = openFile_();
    if (fd_ < 0)
        return fail();
    earlier_.resize(qMin<qint64>(qMax<qint64>(matched_, 1), kBufferSize));
    for (qint64 copied = 0; copied < matched_;) {
        const qint64 got =
            fileio::sys::readAt(earlierFd_, copied, earlier_.data(), qMin<qint64>(matched_ - copied, earlier_.size()));
        if (got <= 0) {
            // A read of 0 bytes sets no errno, so an error number is supplied.
            errno = got == 0 ? EIO : errno; // the earlier file shrank meanwhile
            return fail();
        }
        if (!fileio::sys::writeAll(fd_, earlier_.constData(), got))
            return fail();
        copied += got;
    }
    earlier_ = QByteArray();
    return true;
}

bool FileSink::fail()
{
    // 0 would mean success, so a failure without a number becomes EIO.
    failure_ = errno != 0 ? errno : EIO;
    return false;
}
