#pragma once

#include "core/fileio/FileIo.h"

#include <QList>
#include <QString>
#include <QStringList>

// A new file written in full beside its target but not yet under the
// target's name. Many of them can reach the disk with one sync of their
// file system (syncFileSystemsOf) before each is published, so a batch
// pays for one sync, and still no name ever holds a half file. A pending
// file never published is removed. A file whose bytes are those already
// under the name is not written at all: publishing it changes nothing.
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

    // The target must pass fileio::mayTakeName first.
    static FileResult<PendingFile> write(const QString &path, const std::function<bool(QIODevice &)> &produce,
                                         fileio::Existing existing, Sync sync);

    // Puts the file under its target's name; with Keep, fails if the name
    // was taken meanwhile, even by a racing writer.
    FileResult<> publish();

    // The bytes were those of the file already there: nothing to sync or
    // publish.
    bool unchanged() const { return unchanged_; }
    // On the disk already: synced alone, or unchanged.
    bool synced() const { return synced_; }

    // The folder the file lies in, for syncFileSystemsOf.
    const QString &folder() const { return folder_; }

private:
    void discard();

    QString shownPath_; // as the caller named it
    QString target_; // the name that gets the file, links resolved where followed
    QString folder_; // the target's, made absolute by the writer, not by whoever publishes
    QString temporary_;
    fileio::Existing existing_ = fileio::Existing::Replace;
    bool unchanged_ = false;
    bool synced_ = false;
};

// One sync for every file system that holds one of the folders.
FileResult<> syncFileSystemsOf(const QStringList &folders);

// The folders to sync before the files are published: those of the files
// not yet on the disk (none when each is unchanged or was synced alone).
QStringList foldersToSync(const QList<PendingFile *> &files);
