#pragma once

#include <QByteArray>
#include <QIODevice>

#include <functional>

// The device a producer writes a new file into: buffered, so small writes
// cost no system call each, and keeping the error number of the write
// that failed, so the reason given is that call's own.
//
// Given the file the new one replaces, it compares instead of writing for
// as long as the bytes are the same, and opens its own file only at the
// first difference: a file rewritten unchanged costs no new file at all.
class FileSink final : public QIODevice
{
public:
    // openFile gives the descriptor to write into, or -1 with errno set;
    // earlierFd, when not -1, is the file open for reading whose bytes
    // need not be written again.
    explicit FileSink(std::function<int()> openFile, int earlierFd = -1);

    bool isSequential() const override { return true; }
    // Writes what the buffer holds, opening the file if it never was; false
    // if that or an earlier step failed.
    bool drain();
    // After drain: the bytes were those of the earlier file, to the end,
    // and no file was opened.
    bool unchanged() const { return unchanged_; }
    // The descriptor opened, or -1.
    int fd() const { return fd_; }
    // errno of the failed step, 0 while every step succeeded.
    int failure() const { return failure_; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool flushBuffer();
    bool writeNow(const char *data, qint64 size);
    bool sameAsEarlier(const char *data, qint64 size);
    bool openAndCopyEarlier();
    bool fail();

    static constexpr qsizetype kBufferSize = 256 * 1024;
    std::function<int()> openFile_;
    int earlierFd_;
    qint64 matched_ = 0; // bytes found the same as the earlier file's
    bool comparing_;
    bool unchanged_ = false;
    int fd_ = -1;
    int failure_ = 0;
    QByteArray buffer_;
    QByteArray earlier_;
};
