#pragma once

#include "core/fileio/FileResult.h"

#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Syncs the disk for groups of pages on a thread of its own, so that the
// disk writes one group while the next ones are converted and the one
// before takes its names. The groups added while a sync runs share the
// next one: the faster the conversions, the fewer the syncs (each commits
// the file system's journal and empties the disk's cache).
// Without a thread of its own (not asked for, or none to be had), each
// group is synced as it is added.
class GroupSyncs
{
public:
    explicit GroupSyncs(bool ownThread);
    ~GroupSyncs();
    GroupSyncs(const GroupSyncs &) = delete;
    GroupSyncs &operator=(const GroupSyncs &) = delete;

    // The next group (numbered from 0): its files are written and closed,
    // and lie in these folders (none when no file needs the sync).
    void add(const QStringList &folders);

    struct Synced
    {
        qsizetype sync = 0; // which sync, counted in order: several groups may share one
        FileResult<> result;
    };
    // Whether the group is on the disk, or its sync failed.
    bool isSynced(qsizetype group);
    // Waits for the sync of an added group.
    Synced waitFor(qsizetype group);

private:
    void syncWaitingGroups(std::unique_lock<std::mutex> &lock);
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<QStringList> waiting_; // the folders of each group added and not yet synced
    std::deque<Synced> synced_; // by group, from the first
    qsizetype syncs_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};
