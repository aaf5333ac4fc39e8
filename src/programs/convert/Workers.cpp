/*
 * Shares numbered tasks between the calling thread and helper threads through counters kept under
 * one mutex. A thread claims a number with the lock held, runs the task with it released, then
 * takes it again to record the end. Helpers loop in help(), while the caller joins in inside
 * takeUpTo, which at its end moves the window of startable tasks and wakes the helpers.
 */
#include "programs/convert/Workers.h"

#include <chrono>
#include <system_error>

Workers::Workers(qsizetype count, qsizetype ahead, Task run)
    : count_(count), ahead_(ahead), run_(std::move(run)), done_(size_t(count), false)
{}

Workers::~Workers()
{
    {
        // Set under the lock, so that a helper between its test of stopping_ and its wait cannot
        // miss the notice and block join.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread &helper : helpers_)
        helper.join();
}

void Workers::startHelpers(int count)
{
    for (int n = 0; n < count; ++n) {
        try {
            // The new thread blocks on this lock in help() until it is counted, so the count
            // cannot fall before it has risen.
            std::lock_guard<std::mutex> lock(mutex_);
            helpers_.emplace_back([this] { help(); });
            ++helpersRunning_;
        } catch (const std::system_error &) {
            return; // the threads started, or this one alone, do it all
        }
    }
}

void Workers::takeUpTo(qsizetype end, const std::function<void(qsizetype done)> &progress)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // end may lie at most ahead_ past the previous end: claim gives nothing beyond that, and this
    // loop would not finish.
    while (doneUpTo_ < end) {
        qsizetype n = -1;
        if (claim(n)) {
            lock.unlock();
            runAsLastWorker(n, lock);
            lock.lock();
            finish(n);
        } else {
            changed_.wait_for(lock, std::chrono::milliseconds(100));
        }
        const qsizetype done = doneCount_;
        lock.unlock();
        progress(done);
        lock.lock();
    }
    takenUpTo_ = end;
    lock.unlock();
    changed_.notify_all(); // the helpers may go further
}

bool Workers::isDone(qsizetype end)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return doneUpTo_ >= end;
}

// Under the lock: the next task to run, if one may start now.
bool Workers::claim(qsizetype &n)
{
    if (!retry_.empty()) {
        n = retry_.front();
        retry_.pop_front();
        return true;
    }
    // With ahead_ 8 and takenUpTo_ 20, of 100 tasks, 27 is the last number given until the window
    // moves.
    if (next_ < qMin(count_, takenUpTo_ + ahead_)) {
        n = next_++;
        return true;
    }
    return false;
}

// Under the lock.
void Workers::finish(qsizetype n)
{
    done_[size_t(n)] = true;
    ++doneCount_;
    // Tasks may end out of order: with 0 and 2 done this stays at 1, and the end of 1 takes it to
    // 3.
    while (doneUpTo_ < count_ && done_[size_t(doneUpTo_)])
        ++doneUpTo_;
}

void Workers::help()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        qsizetype n = -1;
        if (!claim(n)) {
            if (stopping_ || next_ >= count_)
                break;
            changed_.wait(lock);
            continue;
        }
        lock.unlock();
        const bool ran = run_(n, false);
        lock.lock();
        if (!ran) {
            retry_.push_back(n);
            break;
        }
        finish(n);
        changed_.notify_all();
    }
    --helpersRunning_;
    lock.unlock();
    changed_.notify_all();
}

void Workers::runAsLastWorker(qsizetype n, std::unique_lock<std::mutex> &lock)
{
    constexpr int kTries = 100;
    // Attempt 100 passes lastTry as true, to which run_ answers true by its contract, and that
    // ends the loop.
    for (int attempt = 1; !run_(n, attempt == kTries); ++attempt) {
        lock.lock();
        const bool alone = helpersRunning_ == 0;
        if (!alone)
            changed_.wait_for(lock, std::chrono::milliseconds(100));
        lock.unlock();
        if (alone)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
