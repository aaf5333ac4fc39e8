#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Runs tasks 0 to count - 1 on the calling thread and as many helper
// threads as the system gives (none at all is fine), handed out in order
// and never more than `ahead` past the first task not yet taken back. A
// task that lacks file descriptors is tried again with fewer workers: the
// helper that met the lack puts it back and stops; the calling thread,
// last of all, waits for a helper, or a moment, and tries again.
class Workers
{
public:
    // run(n, lastTry) does task n and returns false when it lacked file
    // descriptors; on the last try it keeps its failure and returns true.
    using Task = std::function<bool(qsizetype n, bool lastTry)>;

    Workers(qsizetype count, qsizetype ahead, Task run);
    ~Workers();
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;

    void startHelpers(int count);

    // Works on this thread too until every task before end is done;
    // progress gets the number done, now and then. Then the tasks before
    // end are taken back: what they wrote may be read.
    void takeUpTo(qsizetype end, const std::function<void(qsizetype done)> &progress);

    // Whether every task before end is done, without waiting.
    bool isDone(qsizetype end);

private:
    bool claim(qsizetype &n);
    void finish(qsizetype n);
    void help();
    void runAsLastWorker(qsizetype n, std::unique_lock<std::mutex> &lock);

    const qsizetype count_;
    const qsizetype ahead_;
    const Task run_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> helpers_;
    std::vector<bool> done_;
    std::deque<qsizetype> retry_;
    qsizetype next_ = 0;
    qsizetype doneUpTo_ = 0; // every task before it is done
    qsizetype doneCount_ = 0;
    qsizetype takenUpTo_ = 0;
    int helpersRunning_ = 0;
    bool stopping_ = false;
};
