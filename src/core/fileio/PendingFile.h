#pragma once

#include "core/fileio/FileIo.h"

#include <QString>
#include <QStringList>

// A new file written in full beside its target but not yet under the
// target's name. Many of them can reach the disk with one sync of their
// file system (syncFileSystemsOf) before each is published, so a batch
// pays for one sync, and still no name ever holds a half file. A pending
// file never published is removed.
class PendingFile
{
public:
    enum class Sync {
        Now, // this file reaches the disk before write() returns
        WithBatch, // the caller syncs the batch before publishing
    };

    PendingFile() = default;
    PendingFile(PendingFile &&other) noexcept;
    PendingFile &operator=(PendingFile &&other) noexcept;
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;
    ~PendingFile();

    // The checks of the target come first: a folder, a device, a named
    // pipe or a socket is never replaced, nor any file when existing is
    // Keep; a symbolic link to a regular file has that file replaced.
    static FileResult<PendingFile> write(const QString &path, const std::function<bool(QIODevice &)> &produce,
                                         fileio::Existing existing, Sync sync);

    // Puts the file under its target's name; with Keep, fails if the name
    // was taken meanwhile, even by a racing writer.
    FileResult<> publish();

    // The folder the file lies in, for syncFileSystemsOf.
    QString folder() const;

private:
    void discard();

    QString shownPath_; // as the caller named it
    QString target_; // the name that gets the file, links resolved
    QString temporary_;
    fileio::Existing existing_ = fileio::Existing::Replace;
};

// One sync for every file system that holds one of the folders.
FileResult<> syncFileSystemsOf(const QStringList &folders);
