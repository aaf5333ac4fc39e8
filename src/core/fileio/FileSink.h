#pragma once

#include <QByteArray>
#include <QIODevice>

// The device a producer writes a new file into: buffered, so small writes
// cost no system call each, and keeping the error number of the write
// that failed, so the reason given is that call's own.
class FileSink final : public QIODevice
{
public:
    explicit FileSink(int fd);

    bool isSequential() const override { return true; }
    // Writes what the buffer holds; false if that or an earlier write failed.
    bool drain();
    // errno of the failed write, 0 while every write succeeded.
    int failure() const { return failure_; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool writeNow(const char *data, qint64 size);

    static constexpr qsizetype kBufferSize = 256 * 1024;
    int fd_;
    int failure_ = 0;
    QByteArray buffer_;
};
