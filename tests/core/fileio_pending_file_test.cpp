// The file layer's publishing: what a name may get, and that no writer ever
// replaces what it must not, nor publishes before the disk holds the file.
#include "core/fileio/FileIo.h"
#include "core/fileio/PendingFile.h"
#include "core/fileio/SystemFile.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;
using test_files::fileBytes;
using test_files::writeBytes;

// Runs the file layer against a fresh temporary folder for each test and data row: may a name be
// taken, what does a failed read or write report, and what stands on the disk after publishing.
// Batch tests follow one path: PendingFile::write prepares a file, syncFileSystemsOf syncs its
// folder, then publish gives it its name. The order of syncs and names is observed through a
// callback that fills the globals watched and seenAtSync, which SyncWatch sets up and detaches.
// The two metatypes let the enums be columns of test data.
Q_DECLARE_METATYPE(FileError)
Q_DECLARE_METATYPE(fileio::Existing)

namespace {

// The text is 7 bytes long, so a short or failed write makes the producer return false.
const auto kWrite = [](QIODevice &device) { return device.write("nouveau") == 7; };

// A little over 1 MiB, and the same bytes at each call: the data rows and the test body build it
// separately and rely on the two being equal.
QByteArray largeFile()
{
    QByteArray bytes;
    // The shift binds tighter than the comparison, so the loop ends with the first whole line that
    // reaches 1048576 bytes.
    for (int line = 0; bytes.size() < 1 << 20; ++line)
        bytes += "<p>ligne " + QByteArray::number(line) + "</p>\r\n";
    return bytes;
}

// What every sync found on the disk: which of the watched names existed.
QStringList watched;
// One entry for each sync. An empty entry is a sync that found none of the watched names; an empty
// outer list means that no sync took place.
QList<QStringList> seenAtSync;

void recordSync()
{
    // Bare file names are kept, so expected values don't depend on the temporary folder's path.
    QStringList present;
    for (const QString &name : std::as_const(watched)) {
        if (QFile::exists(name))
            present += QFileInfo(name).fileName();
    }
    seenAtSync += present;
}

// Observes syncs for as long as it lives. What it records is in globals, so two of these must not
// overlap.
class SyncWatch
{
public:
    explicit SyncWatch(const QStringList &names)
    {
        // The names are set and the old records dropped before the observer is installed, so its
        // first call already sees this test's state.
        watched = names;
        seenAtSync.clear();
        fileio::sys::observeSyncs(recordSync);
    }
    // Runs on an early return from a failed QVERIFY too, so a later test's syncs aren't recorded
    // against these names.
    ~SyncWatch() { fileio::sys::observeSyncs(nullptr); }
};

} // namespace

class PendingFileTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;
    QString at(const QString &name) const { return QDir(tmp->path()).filePath(name); }

private slots:
    // Qt Test calls this before each test function and again for each data row, so a file left by
    // one row can't change the outcome of the next.
    void init() { tmp = std::make_unique<QTemporaryDir>(); }
    void cleanup() { tmp.reset(); }

    void nameRuleGivesTheKind_data()
    {
        QTest::addColumn<QString>("scene"); // what stands under the name "cible"
        QTest::addColumn<fileio::Existing>("existing");
        QTest::addColumn<FileError>("kind");
        using fileio::Existing;
        QTest::newRow("nothing there") << u""_s << Existing::Keep << FileError::None;
        QTest::newRow("a file, kept") << u"file"_s << Existing::Keep << FileError::AlreadyExists;
        QTest::newRow("a file, replaced") << u"file"_s << Existing::Replace << FileError::None;
        // ReplaceName doesn't extend to a real folder, whereas a link to a folder may be replaced
        // under it, since only the link goes.
        QTest::newRow("a folder") << u"folder"_s << Existing::ReplaceName << FileError::Folder;
        QTest::newRow("the source itself") << u"source"_s << Existing::Replace << FileError::SameFile;
#ifndef Q_OS_WIN
        // The link's target doesn't exist, so a check that follows links would find the name free;
        // the link itself still counts as taking it.
        QTest::newRow("a dangling link, kept") << u"dangling"_s << Existing::Keep << FileError::AlreadyExists;
        QTest::newRow("a link to a folder") << u"link to folder"_s << Existing::Replace << FileError::Folder;
        QTest::newRow("a link to a folder, as a name")
            << u"link to folder"_s << Existing::ReplaceName << FileError::None;
        QTest::newRow("a link to a device") << u"link to device"_s << Existing::Replace << FileError::NotRegular;
        // Refused even though only the link would be replaced: a name that leads to the source
        // counts as the source.
        QTest::newRow("a link to the source") << u"link to source"_s << Existing::ReplaceName << FileError::SameFile;
#endif
    }
    void nameRuleGivesTheKind()
    {
        QFETCH(QString, scene);
        QFETCH(fileio::Existing, existing);
        QFETCH(FileError, kind);
        const QString source = at(u"source.TLB"_s);
        QVERIFY(writeBytes(source, "exercice"));
        // With an empty scene no branch below matches, and the name stays free.
        QString target = at(u"cible"_s);
        if (scene == u"file"_s)
            QVERIFY(writeBytes(target, "ancien"));
        else if (scene == u"folder"_s)
            QVERIFY(QDir().mkdir(target));
        else if (scene == u"source"_s)
            target = source;
        else if (scene == u"dangling"_s)
            QVERIFY(QFile::link(u"nulle-part"_s, target));
        else if (scene == u"link to folder"_s)
            QVERIFY(QFile::link(tmp->path(), target));
        else if (scene == u"link to device"_s)
            QVERIFY(QFile::link(u"/dev/null"_s, target));
        else if (scene == u"link to source"_s)
            QVERIFY(QFile::link(source, target));
        const FileResult<> free = fileio::mayTakeName(target, existing, source);
        QCOMPARE(free.kind(), kind);
        // The result is ok exactly when its kind is None, so callers may test either one.
        QCOMPARE(free.ok(), kind == FileError::None);
        // A refusal must name the path, written with the platform's own separators.
        if (!free.ok())
            QVERIFY2(free.error().contains(QDir::toNativeSeparators(target)), qPrintable(free.error()));
    }

    void readFailuresGiveTheKind()
    {
        QCOMPARE(fileio::readWholeFile(at(u"absent"_s)).kind(), FileError::Missing);
        QCOMPARE(fileio::readWholeFile(tmp->path()).kind(), FileError::Folder);
        QFile sparse(at(u"grand"_s));
        // Resizing sets the length without writing the content, so a file one byte over the limit
        // costs little to make.
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(fileio::kMaxHeldBytes + 1));
        sparse.close();
        QCOMPARE(fileio::readWholeFile(at(u"grand"_s)).kind(), FileError::TooLarge);
    }

    void keptNameTakenMeanwhileIsNeverReplaced()
    {
        // The other writer's step made explicit: it comes between this
        // writer's checks and its publishing.
        const QString target = at(u"page.HTML"_s);
        FileResult<PendingFile> pending =
            PendingFile::write(target, kWrite, fileio::Existing::Keep, PendingFile::Sync::WithBatch);
        QVERIFY(pending.ok());
        // Keep was satisfied when the file was written, as the name was free then. Taking it now
        // means publish must find this out for itself.
        QVERIFY(writeBytes(target, "l'autre"));
        const FileResult<> published = pending.value().publish();
        QCOMPARE(published.kind(), FileError::AlreadyExists);
        QCOMPARE(fileBytes(target), QByteArray("l'autre"));
        // Hidden files are listed too, and pending is still alive here: the refused publish may
        // leave no working file beside the target.
        QCOMPARE(QDir(tmp->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"page.HTML"_s});
    }

    void linkAsANameIsReplacedItsTargetUntouched()
    {
        SKIP_ON_WINDOWS("pas de liens symboliques sans droits d'administrateur");
        const QString exercise = at(u"r.TLA"_s);
        QVERIFY(writeBytes(exercise, "exercice"));
        QVERIFY(QFile::link(exercise, at(u"q.HTML"_s)));
        QVERIFY(fileio::writeFileAtomically(at(u"q.HTML"_s), "page", fileio::Existing::ReplaceName).ok());
        // The name is now a plain file. Had the link been followed, it would still be a link and
        // the exercise would hold the page's bytes.
        QVERIFY(!QFileInfo(at(u"q.HTML"_s)).isSymLink());
        QCOMPARE(fileBytes(at(u"q.HTML"_s)), QByteArray("page"));
        QCOMPARE(fileBytes(exercise), QByteArray("exercice"));
    }

    // A new file gets what the umask leaves of 0666; a replaced one keeps
    // its own mode, whatever the umask.
    void writtenFileMode_data()
    {
        QTest::addColumn<int>("mask"); // the umask
        QTest::addColumn<int>("earlierMode"); // -1: no file there before
        QTest::addColumn<bool>("inBatch");
        QTest::addColumn<int>("mode");
        // The modes are octal: 0666 without the bits of 022 is 0644, and without those of 077 it
        // is 0600.
        QTest::newRow("new, umask 022") << 022 << -1 << false << 0644;
        QTest::newRow("new, umask 077") << 077 << -1 << false << 0600;
        QTest::newRow("new in a batch, umask 077") << 077 << -1 << true << 0600;
        QTest::newRow("replaced 0640, umask 022") << 022 << 0640 << false << 0640;
        // Applying the umask to the earlier mode would give 0600 here, so this row tells keeping
        // the mode from masking it.
        QTest::newRow("replaced 0640, umask 077") << 077 << 0640 << false << 0640;
        QTest::newRow("replaced 0640 in a batch, umask 077") << 077 << 0640 << true << 0640;
    }
    void writtenFileMode()
    {
        SKIP_ON_WINDOWS("pas de bits de permission POSIX");
#ifndef Q_OS_WIN
        QFETCH(int, mask);
        QFETCH(int, earlierMode);
        QFETCH(bool, inBatch);
        QFETCH(int, mode);
        const QString target = at(u"page.HTML"_s);
        if (earlierMode >= 0) {
            QVERIFY(writeBytes(target, "ancien"));
            // chmod isn't subject to the umask, so the earlier mode is exactly the row's.
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(earlierMode)), 0);
        }
        const mode_t before = ::umask(mode_t(mask));
        // The umask belongs to the whole process; the guard puts it back even when a check below
        // returns early.
        const auto restore = qScopeGuard([before] { ::umask(before); });
        if (inBatch) {
            FileResult<PendingFile> written =
                PendingFile::write(target, kWrite, fileio::Existing::Replace, PendingFile::Sync::WithBatch);
            QVERIFY(written.ok());
            PendingFile file = std::move(written).value();
            // A file written WithBatch leaves the sync to its caller, and it must come before
            // publish.
            QVERIFY(syncFileSystemsOf(foldersToSync({&file})).ok());
            QVERIFY(file.publish().ok());
        } else {
            QVERIFY(fileio::writeFileAtomically(target, "nouveau").ok());
        }
        struct stat st
        {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
        // The mask drops the file type bits that st_mode also carries and keeps the permission,
        // setuid, setgid and sticky bits.
        QCOMPARE(st.st_mode & 07777, mode_t(mode));
        QCOMPARE(fileBytes(target), QByteArray("nouveau"));
#endif
    }

    void failedWriteGivesItsReasonEvenMidway()
    {
        SKIP_ON_WINDOWS("pas de limite de taille des fichiers");
#ifndef Q_OS_WIN
        const QString target = at(u"page.HTML"_s);
        QVERIFY(writeBytes(target, "ancien"));
        // Larger than the sink holds, so a write fails while producing.
        const QByteArray big(4 << 20, 'x');
        // Declared outside the block so that the result outlives the limit, and the checks run
        // once the limit's scope has ended.
        FileResult<> written;
        {
            failing_disk::FileSizeLimit limit(4096);
            written = fileio::writeFileAtomically(target, big);
        }
        QCOMPARE(written.kind(), FileError::TooLarge);
        QVERIFY2(written.error().contains(u"dépasse la taille permise"_s), qPrintable(written.error()));
        QCOMPARE(fileBytes(target), QByteArray("ancien"));
        // The partly written file must be gone as well, with the earlier page intact.
        QCOMPARE(QDir(tmp->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"page.HTML"_s});
#endif
    }

    // A page far larger than the sink's buffer, written in small pieces as
    // a page is: only its end may find the earlier file longer.
    void largeRewriteIsComparedToTheEnd_data()
    {
        QTest::addColumn<QByteArray>("rewritten");
        QTest::addColumn<bool>("unchanged");
        const QByteArray earlier = largeFile();
        QByteArray lateChange = earlier;
        // The tenth byte from the end differs, so a comparison that stopped after the first
        // buffers would call the files equal.
        lateChange[lateChange.size() - 10] = '#';
        QTest::newRow("mêmes octets") << earlier << true;
        QTest::newRow("un octet changé vers la fin") << lateChange << false;
        // Each byte written matches the earlier file; only the length, known at the end, shows the
        // difference.
        QTest::newRow("plus court") << earlier.left(earlier.size() - 1) << false;
        QTest::newRow("plus long") << earlier + "fin" << false;
        QTest::newRow("moins d'un tampon") << earlier.left(1000) << false;
    }

    void largeRewriteIsComparedToTheEnd()
    {
        QFETCH(QByteArray, rewritten);
        QFETCH(bool, unchanged);
        const QString target = at(u"page.HTML"_s);
        QVERIFY(fileio::writeFileAtomically(target, largeFile()).ok());
        const auto inPieces = [&](QIODevice &device) {
            for (qsizetype at = 0; at < rewritten.size(); at += 1000) {
                // The last piece may be under 1000 bytes, which is why the write is compared with
                // the piece's own size.
                const QByteArray piece = rewritten.mid(at, 1000);
                if (device.write(piece) != piece.size())
                    return false;
            }
            return true;
        };
        FileResult<PendingFile> written =
            PendingFile::write(target, inPieces, fileio::Existing::Replace, PendingFile::Sync::WithBatch);
        QVERIFY(written.ok());
        PendingFile file = std::move(written).value();
        // Known before publishing, as soon as the whole content has been produced.
        QCOMPARE(file.unchanged(), unchanged);
        QVERIFY(syncFileSystemsOf(foldersToSync({&file})).ok());
        QVERIFY(file.publish().ok());
        // Holds for the unchanged row too: skipping the replacement must leave the same bytes
        // under the name.
        QCOMPARE(fileBytes(target), rewritten);
        QCOMPARE(QDir(tmp->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"page.HTML"_s});
    }

    void fileReachesTheDiskBeforeItsName()
    {
        const QString target = at(u"page.HTML"_s);
        SyncWatch watch({target});
        QVERIFY(fileio::writeFileAtomically(target, "nouveau").ok());
        // Exactly one sync, which found no target. A missing sync would give an empty outer list,
        // and one made after the naming would record page.HTML.
        QCOMPARE(seenAtSync, QList<QStringList>{QStringList{}});
        QCOMPARE(fileBytes(target), QByteArray("nouveau"));
    }

    void batchSyncsOnceBeforeAnyNameAndNotForUnchangedFiles()
    {
        SKIP_ON_WINDOWS("chaque fichier y est écrit sur le disque seul");
        const QStringList targets = {at(u"a.HTML"_s), at(u"b.HTML"_s), at(u"c.HTML"_s)};
        SyncWatch watch(targets);
        const auto publishAll = [&] {
            std::vector<PendingFile> files;
            QList<PendingFile *> pending;
            for (const QString &target : targets) {
                FileResult<PendingFile> written =
                    PendingFile::write(target, kWrite, fileio::Existing::Replace, PendingFile::Sync::WithBatch);
                QVERIFY(written.ok());
                files.push_back(std::move(written).value());
            }
            // Pointers are taken only once the vector is full, because push_back may move its
            // elements and leave earlier pointers dangling.
            for (PendingFile &file : files)
                pending += &file;
            // One call for the whole batch, after the last write and before the first publish, so
            // no name can appear ahead of its content.
            QVERIFY(syncFileSystemsOf(foldersToSync(pending)).ok());
            for (PendingFile *file : std::as_const(pending))
                QVERIFY(file->publish().ok());
        };
        publishAll();
        // Three files in one folder share a single sync, and none of the three names existed at
        // that moment.
        QCOMPARE(seenAtSync, QList<QStringList>{QStringList{}});
        for (const QString &target : targets)
            QCOMPARE(fileBytes(target), QByteArray("nouveau"));

        seenAtSync.clear();
#ifndef Q_OS_WIN
        struct stat before
        {};
        QCOMPARE(::stat(QFile::encodeName(targets[0]).constData(), &before), 0);
#endif
        publishAll(); // the same bytes again
        // With nothing changed there is nothing to put on the disk, so the second batch makes no
        // sync at all.
        QCOMPARE(seenAtSync, QList<QStringList>{});
        QCOMPARE(QDir(tmp->path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
#ifndef Q_OS_WIN
        struct stat after
        {};
        QCOMPARE(::stat(QFile::encodeName(targets[0]).constData(), &after), 0);
        // A replacement file would exist beside the old one before the rename, and so have another
        // inode number; the same number shows the old file stayed in place.
        QCOMPARE(after.st_ino, before.st_ino); // not renamed over
#endif
    }
};

QTEST_GUILESS_MAIN(PendingFileTest)
#include "fileio_pending_file_test.moc"
