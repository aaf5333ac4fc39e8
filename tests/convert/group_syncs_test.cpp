// The batch's syncs on their own thread: a group is on the disk before it
// may take its names, the groups that wait meanwhile share the next sync,
// and a failed sync is the failure of each group it served.
#include "core/fileio/SystemFile.h"
#include "programs/convert/GroupSyncs.h"
#include "tests/support/SkipOnWindows.h"

#include <QDir>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <future>

using namespace Qt::StringLiterals;

namespace {

// A wait that a missing sync or wake-up would make endless fails the test
// after this instead.
constexpr int kWaitLimitMs = 5000;

// Every sync the file layer makes, counted; the first one can be held
// until the test lets it go on (or, if the test failed first, the limit).
std::atomic<int> syncsMade = 0;
bool holdFirstSync = false;
QSemaphore syncHeld;
QSemaphore syncLetGo;

void onSync()
{
    if (syncsMade++ == 0 && holdFirstSync) {
        syncHeld.release();
        syncLetGo.tryAcquire(1, kWaitLimitMs);
    }
}

// GroupSyncs::waitFor, woken by the syncs' thread as the program is, but
// from a thread of its own: a wait that never ends cannot be taken back,
// so it ends the test program with the reason instead of hanging it.
GroupSyncs::Synced waitedFor(GroupSyncs &syncs, qsizetype group)
{
    auto waited = std::async(std::launch::async, [&syncs, group] { return syncs.waitFor(group); });
    if (waited.wait_for(std::chrono::milliseconds(kWaitLimitMs)) != std::future_status::ready)
        qFatal("le groupe %lld n'est toujours pas synchronisé après %d ms", qlonglong(group), kWaitLimitMs);
    return waited.get();
}

class SyncCount
{
public:
    explicit SyncCount(bool holdFirst)
    {
        syncsMade = 0;
        holdFirstSync = holdFirst;
        fileio::sys::observeSyncs(onSync);
    }
    ~SyncCount() { fileio::sys::observeSyncs(nullptr); }
};

} // namespace

class GroupSyncsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;

private slots:
    void groupIsOnTheDiskWhenWaitedFor_data()
    {
        QTest::addColumn<bool>("ownThread");
        QTest::newRow("on its own thread") << true;
        QTest::newRow("on the caller's") << false;
    }
    void groupIsOnTheDiskWhenWaitedFor()
    {
        SKIP_ON_WINDOWS("chaque fichier y est écrit sur le disque seul");
        QFETCH(bool, ownThread);
        SyncCount count(false);
        GroupSyncs syncs(ownThread);
        syncs.add({tmp.path()});
        const GroupSyncs::Synced synced = waitedFor(syncs, 0);
        QVERIFY(synced.result.ok());
        QCOMPARE(syncsMade.load(), 1);
        QVERIFY(syncs.isSynced(0));

        syncs.add({}); // unchanged pages only: nothing to sync
        QVERIFY(waitedFor(syncs, 1).result.ok());
        QCOMPARE(syncsMade.load(), 1);
    }

    void groupsWaitingMeanwhileShareTheNextSync()
    {
        SKIP_ON_WINDOWS("chaque fichier y est écrit sur le disque seul");
        SyncCount count(true);
        GroupSyncs syncs(true);
        syncs.add({tmp.path()});
        // Lets the held sync go on however the test ends.
        bool letGo = false;
        const auto release = qScopeGuard([&letGo] {
            if (!letGo)
                syncLetGo.release();
        });
        QVERIFY2(syncHeld.tryAcquire(1, kWaitLimitMs), "la première synchronisation n'a pas commencé");
        syncs.add({tmp.path()});
        syncs.add({tmp.path(), tmp.path()});
        QVERIFY(!syncs.isSynced(1));
        syncLetGo.release();
        letGo = true;
        const GroupSyncs::Synced last = waitedFor(syncs, 2);
        QVERIFY(last.result.ok());
        QCOMPARE(waitedFor(syncs, 1).sync, last.sync);
        QVERIFY(waitedFor(syncs, 0).sync != last.sync);
        QCOMPARE(syncsMade.load(), 2);
    }

    void failedSyncIsTheFailureOfItsGroupsOnly()
    {
        SKIP_ON_WINDOWS("chaque fichier y est écrit sur le disque seul");
        const QString gone = tmp.filePath(u"parti"_s);
        GroupSyncs syncs(true);
        syncs.add({gone});
        const GroupSyncs::Synced failed = waitedFor(syncs, 0);
        QVERIFY(!failed.result.ok());
        QVERIFY2(failed.result.error().contains(u"n'ont pas pu être écrits sur le disque"_s),
                 qPrintable(failed.result.error()));
        QVERIFY(failed.result.error().contains(QDir::toNativeSeparators(gone)));
        syncs.add({tmp.path()});
        QVERIFY(waitedFor(syncs, 1).result.ok());
    }
};

QTEST_GUILESS_MAIN(GroupSyncsTest)
#include "group_syncs_test.moc"
