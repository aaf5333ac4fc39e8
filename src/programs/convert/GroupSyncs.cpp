/*
 * Passes groups of folders from the caller to a syncing thread and keeps each result under its
 * group's number. add() queues a group, run() syncs what is queued, and isSynced() and waitFor()
 * read the results. The mutex guards the queues and the stopping flag, but is released during the
 * sync itself.
 */
#include "programs/convert/GroupSyncs.h"

#include "core/fileio/PendingFile.h"

#include <system_error>

GroupSyncs::GroupSyncs(bool ownThread)
{
    if (!ownThread)
        return;
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error &) {
        // add() syncs each group itself
    }
}

// Groups still waiting are synced before the thread ends, as run() returns only once the queue is
// empty.
GroupSyncs::~GroupSyncs()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void GroupSyncs::add(const QStringList &folders)
{
    std::unique_lock<std::mutex> lock(mutex_);
    waiting_.push_back(folders);
    if (!thread_.joinable()) {
        syncWaitingGroups(lock);
        return;
    }
    lock.unlock();
    changed_.notify_all();
}

bool GroupSyncs::isSynced(qsizetype group)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return group < qsizetype(synced_.size());
}

// The group must have been added, or this waits forever.
GroupSyncs::Synced GroupSyncs::waitFor(qsizetype group)
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return group < qsizetype(synced_.size()); });
    return synced_[size_t(group)];
}

// Every group waiting, with one sync of all their folders.
void GroupSyncs::syncWaitingGroups(std::unique_lock<std::mutex> &lock)
{
    // Counted before the lock is released: groups added during the sync stay queued for the next
    // one. If 1, 2 and 3 arrive while 0 syncs, they share sync number 1.
    const qsizetype groups = qsizetype(waiting_.size());
    QStringList folders;
    for (const QStringList &group : waiting_)
        folders += group;
    folders.removeDuplicates();
    lock.unlock();
    const FileResult<> result = syncFileSystemsOf(folders);
    lock.lock();
    waiting_.erase(waiting_.begin(), waiting_.begin() + groups);
    const qsizetype sync = syncs_++;
    for (qsizetype n = 0; n < groups; ++n)
        synced_.push_back({sync, result});
}

void GroupSyncs::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty())
            return;
        syncWaitingGroups(lock);
        lock.unlock();
        changed_.notify_all();
        lock.lock();
    }
}
