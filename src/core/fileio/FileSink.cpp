#include "core/fileio/FileSink.h"

#include "core/fileio/SystemFile.h"

#include <cerrno>

FileSink::FileSink(int fd) : fd_(fd)
{
    buffer_.reserve(kBufferSize);
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool FileSink::drain()
{
    if (failure_ == 0 && !buffer_.isEmpty())
        writeNow(buffer_.constData(), buffer_.size());
    buffer_.clear();
    return failure_ == 0;
}

qint64 FileSink::writeData(const char *data, qint64 size)
{
    if (failure_ != 0)
        return -1;
    if (buffer_.size() + size > kBufferSize && !drain())
        return -1;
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
    if (fileio::sys::writeAll(fd_, data, size))
        return true;
    failure_ = errno != 0 ? errno : EIO;
    return false;
}
