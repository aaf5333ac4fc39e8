/*
 * Checks the contract of exercise file reading and writing: how bytes become lines, how values
 * become bytes, and how files are replaced, refused or reported as failed. The line rules are
 * first fixed by hand-written cases on ExerciseFileReader::linesOf, which then serves as the
 * reference for reads from disk. Writing tests go through fileio::writeFileAtomically and look at
 * three things: the result, the bytes under the final name, and whatever else is left in the
 * folder. Slots share no state, and those that touch the disk each work in their own
 * QTemporaryDir.
 */
#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/fileio/FileIo.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Hidden and System are needed to catch leftovers: without them a dot-named temporary file, a pipe
// or a dangling link would not be listed, and the comparisons against a single expected name would
// pass wrongly.
QStringList everythingIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The lines as a kind joining those from textFrom on would have them.
QStringList withTextJoined(QStringList lines, qsizetype textFrom)
{
    // With nothing at or after textFrom there is no text value at all, not an empty one: {a, b}
    // from 2 stays {a, b}, while {a, b, ""} from 2 keeps its empty third value.
    if (lines.size() <= textFrom)
        return lines;
    // The separator is CR LF whatever ended the lines in the file, and the last terminator is
    // dropped: "a\rb\rc\r" from 1 gives {a, "b\r\nc"}. The text must be taken before the resize
    // discards those lines.
    const QString text = lines.sliced(textFrom).join(u"\r\n"_s);
    lines.resize(textFrom);
    return lines << text;
}

} // namespace

class ExerciseFileTest : public QObject
{
    Q_OBJECT
private slots:
    void readerLineRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("one line with CR LF") << QByteArray("abc\r\n") << QStringList{u"abc"_s};
        QTest::newRow("last line without terminator") << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
        // A CR at the very end closes its line without opening an empty one after it, just as a
        // final CR LF does.
        QTest::newRow("lone CR ends a line") << QByteArray("a\rb\r") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("lone LF stays inside") << QByteArray("a\nb\r\n") << QStringList{u"a\nb"_s};
        QTest::newRow("CR LF pairs only") << QByteArray("\r\n\r\n\r\n") << QStringList{u""_s, u""_s, u""_s};
        // The first CR is not followed by LF, so it ends "a" alone; the second pairs with the LF
        // and ends an empty line.
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{u"a"_s, u""_s, u"b"_s};
        QTest::newRow("LF CR LF") << QByteArray("a\n\r\n") << QStringList{u"a\n"_s};
        QTest::newRow("decoded from Windows-1252")
            << QByteArray("caf\xE9 \x80\r\n\x9Cuvre") << QStringList{u"café €"_qs, u"œuvre"_qs};
        // The explicit length is required, since QByteArray would otherwise stop at the NUL and
        // hold only "a".
        QTest::newRow("NUL bytes kept") << QByteArray("a\0b", 3) << QStringList{u"a"_s + QChar(0) + u"b"_s};
    }
    // Whole, or arriving in pieces as small as a byte: a CR LF cut in two.
    void readerLineRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        // Pieces of 2 cut "a\r\nb" into "a\r" and "\nb", so the reader has to remember a trailing
        // CR before deciding whether the next LF belongs to it. Every piece size must give the
        // same lines.
        for (const qsizetype piece : {ExerciseFileReader::kOnePiece, qsizetype(1), qsizetype(2), qsizetype(3)}) {
            QCOMPARE(
                ExerciseFileReader::linesOf(bytes, ExerciseFileReader::kAllLines, ExerciseFileReader::kNoText, piece),
                lines);
            for (qsizetype textFrom : {1, 2}) {
                QCOMPARE(ExerciseFileReader::linesOf(bytes, ExerciseFileReader::kAllLines, textFrom, piece),
                         withTextJoined(lines, textFrom));
            }
        }
    }

    void writerEndsEveryValueWithCrLf()
    {
        QCOMPARE(ExerciseFileWriter::toBytes({}), QByteArray());
        QCOMPARE(ExerciseFileWriter::toBytes({u""_s, u""_s}), QByteArray("\r\n\r\n"));
        // Values are encoded one byte per character here, é becoming E9, and a CR LF inside a
        // value goes out unescaped.
        QCOMPARE(ExerciseFileWriter::toBytes({u"é"_qs, u"a\r\nb"_s}), QByteArray("\xE9\r\na\r\nb\r\n"));
    }

    void valueWithCrLfComesBackAsTwoLines()
    {
        // The round trip is therefore not lossless: two values written give three lines back,
        // because the embedded CR LF cannot be told from a terminator.
        const QStringList lines = ExerciseFileReader::linesOf(ExerciseFileWriter::toBytes({u"a\r\nb"_s, u"c"_s}));
        QCOMPARE(lines, (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    }

    void atomicWriteReplacesOnlyWhenComplete()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"exercice.TLB"_s);
        QVERIFY(test_files::writeBytes(path, "ancien"));

        // Given up half way: the old file stays, nothing else is left.
        const FileResult<> abandoned = fileio::writeFileAtomically(path, [&](QIODevice &file) {
            file.write(QByteArray(300000, 'x')); // past the first buffer
            return false;
        });
        // Returning false from the callback is enough to make the whole write fail, even though
        // every byte handed over so far was accepted.
        QVERIFY(!abandoned.ok());
        QVERIFY2(abandoned.error().contains(u"interrompue"_qs), qPrintable(abandoned.error()));
        QCOMPARE(test_files::fileBytes(path), QByteArray("ancien"));
        QCOMPARE(everythingIn(dir.path()), QStringList{u"exercice.TLB"_s});

        // Under way, the name still holds the old file whole.
        QByteArray seenMeanwhile;
        const FileResult<> written = fileio::writeFileAtomically(path, [&](QIODevice &file) {
            file.write(QByteArray(300000, 'n'));
            // Read from inside the callback, with 300000 new bytes already handed over, so this
            // sees what another program opening the name at that moment would get.
            seenMeanwhile = test_files::fileBytes(path);
            return file.write("euf") == 3;
        });
        QVERIFY2(written.ok(), qPrintable(written.error()));
        QCOMPARE(seenMeanwhile, QByteArray("ancien"));
        QCOMPARE(test_files::fileBytes(path), QByteArray(300000, 'n') + "euf");
        QCOMPARE(everythingIn(dir.path()), QStringList{u"exercice.TLB"_s});
    }

    void failuresNameTheFileInFrench()
    {
        QTemporaryDir dir;
        // The parent folder is never created, so the write has to fail rather than make it.
        const QString missingFolder = dir.filePath(u"absent/exercice.TLB"_s);
        const QString writeError = fileio::writeFileAtomically(missingFolder, "x").error();
        QVERIFY(writeError.contains(QDir::toNativeSeparators(missingFolder)));
        QVERIFY(writeError.contains(u"n'a pas pu être enregistré"_s));

        const QString onFolder = fileio::writeFileAtomically(dir.path(), "x").error();
        QVERIFY(onFolder.contains(u"dossier"_s));

        const FileResult<QByteArray> read = fileio::readWholeFile(dir.filePath(u"inconnu.TLB"_s));
        QVERIFY(!read.ok());
        QVERIFY(read.error().contains(QDir::toNativeSeparators(dir.filePath(u"inconnu.TLB"_s))));
        QVERIFY(read.error().contains(u"n'existe pas"_s));
    }

    void keepModeNeverReplaces_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::newRow("a file") << u"file"_s;
#ifndef Q_OS_WIN
        // QFile::exists follows links and answers false for this one, although the name is taken.
        // A test for existence built on it alone would let the link be replaced.
        QTest::newRow("a dangling symbolic link") << u"dangling"_s;
#endif
    }
    void keepModeNeverReplaces()
    {
        QFETCH(QString, existing);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"page.HTML"_s);
        if (existing == u"file"_s)
            QVERIFY(test_files::writeBytes(path, "ancien"));
        else
            QVERIFY(QFile::link(dir.filePath(u"nulle-part"_s), path));
        const FileResult<> kept = fileio::writeFileAtomically(path, "neuf", fileio::Existing::Keep);
        QVERIFY(!kept.ok());
        QVERIFY2(kept.error().contains(u"existe déjà"_qs), qPrintable(kept.error()));
        // For the dangling link this also shows that nothing was created at its target,
        // "nulle-part".
        QCOMPARE(everythingIn(dir.path()), QStringList{u"page.HTML"_s});
        QVERIFY(fileio::writeFileAtomically(dir.filePath(u"autre.HTML"_s), "neuf", fileio::Existing::Keep).ok());
    }

#ifndef Q_OS_WIN // named pipes, links, devices, tiny disks and size limits
    void nothingButARegularFileIsReplaced()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(u"tube.HTML"_s);
        QVERIFY(mkfifo(QFile::encodeName(pipe), 0666) == 0);
        const FileResult<> written = fileio::writeFileAtomically(pipe, "neuf");
        QVERIFY(written.error().contains(u"tube nommé"_qs));
        // The name must still be there and still not be a regular file, so the pipe was neither
        // removed nor replaced.
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());

        // A link to a regular file has that file replaced, the link stays.
        const QString target = dir.filePath(u"vrai.HTML"_s);
        QVERIFY(test_files::writeBytes(target, "ancien"));
        QVERIFY(QFile::link(target, dir.filePath(u"lien.HTML"_s)));
        QVERIFY(fileio::writeFileAtomically(dir.filePath(u"lien.HTML"_s), "neuf").ok());
        QCOMPARE(test_files::fileBytes(target), QByteArray("neuf"));
        QVERIFY(QFileInfo(dir.filePath(u"lien.HTML"_s)).isSymLink());
    }

    // The last bytes of a file sit in the writer's buffer until it is
    // drained before the commit: a file that fits in the buffer must still
    // reach the disk, or fail saying so.
    void fullDiskIsReportedForAFileThatFitsInOneBuffer()
    {
        QTemporaryDir dir;
        const QString small = failing_disk::openFolder(dir.path(), u"petit"_s);
        // Declared after dir, so it is destroyed before dir deletes the folder. When it could not
        // be mounted, a file size limit makes the large write fail instead, with a different
        // reason in the message.
        failing_disk::TinyDisk disk(small, 64);
        std::unique_ptr<failing_disk::FileSizeLimit> limit;
        if (!disk.mounted())
            limit = std::make_unique<failing_disk::FileSizeLimit>(65536);
        const QString reason = disk.mounted() ? u"le disque est plein"_qs : u"dépasse la taille permise"_qs;
        const QString path = QDir(small).filePath(u"exercice.TLB"_s);
        QVERIFY(test_files::writeBytes(path, "ancien"));

        const FileResult<> tooBig = fileio::writeFileAtomically(path, QByteArray(100000, 'x'));
        QVERIFY(!tooBig.ok());
        QVERIFY2(tooBig.error().contains(reason), qPrintable(tooBig.error()));
        QCOMPARE(test_files::fileBytes(path), QByteArray("ancien"));

        // 20000 bytes stay under the 65536 limit that 100000 exceeded. Succeeding right after the
        // failure also shows that the failed attempt does not stop later writes.
        const QByteArray fits(20000, 'y');
        QVERIFY(fileio::writeFileAtomically(path, fits).ok());
        QCOMPARE(test_files::fileBytes(path), fits);
        QCOMPARE(everythingIn(small), QStringList{u"exercice.TLB"_s});
    }

    void readsOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << u"fifo"_s << u"ce n'est pas un fichier ordinaire mais un tube nommé"_qs;
        // Any node other than "fifo" and "folder" is used as the target of a link. /dev/zero never
        // ends, so a reader that did not check the type first would go on reading.
        QTest::newRow("device behind a link") << u"/dev/zero"_s << u"mais un périphérique"_qs;
        QTest::newRow("folder") << u"folder"_s << u"ce nom désigne un dossier"_qs;
    }
    void readsOnlyRegularFiles()
    {
        QFETCH(QString, node);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"x.TLB"_s);
        if (node == u"fifo"_s)
            QVERIFY(mkfifo(QFile::encodeName(path), 0666) == 0); // no writer: an open would wait
        else if (node == u"folder"_s)
            QVERIFY(QDir(dir.path()).mkdir(u"x.TLB"_s));
        else
            QVERIFY(QFile::link(node, path));
        // Both ways of reading must refuse, and the message names the path asked for, not the
        // target of the link.
        for (const QString &error : {ExerciseFileReader::read(path).error(), fileio::readWholeFile(path).error()}) {
            QVERIFY2(error.contains(QDir::toNativeSeparators(path)) && error.contains(reason), qPrintable(error));
        }
    }
#else
    void nothingButARegularFileIsReplaced()
    {
        SKIP_ON_WINDOWS("ni tubes nommés, ni liens symboliques, ni périphériques");
    }
    void fullDiskIsReportedForAFileThatFitsInOneBuffer()
    {
        SKIP_ON_WINDOWS("ni tmpfs ni limite de taille des fichiers pour remplir un disque");
    }
    // There is no matching _data slot in this branch, so Qt Test calls the body once, without rows
    // to fetch.
    void readsOnlyRegularFiles()
    {
        SKIP_ON_WINDOWS("ni tubes nommés ni périphériques");
    }
#endif

    void readingStopsAtTheLineLimit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"grand.TLB"_s);
        // 4 GB that take no room: only the first lines are ever read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 60 lines of 7 bytes, more than the 50 asked for, so it is the limit that ends the
        // reading and not the zeros that follow.
        file.write(QByteArray("ligne\r\n").repeated(60));
        // The cast comes before the shift because 4 << 30 does not fit in a 32-bit int; the result
        // is the 4 294 967 296 expected in the messages below.
        QVERIFY(file.resize(qint64(4) << 30));
        file.close();
        const FileResult<QStringList> lines = ExerciseFileReader::read(path, 50);
        QVERIFY2(lines.ok(), qPrintable(lines.error()));
        QCOMPARE(lines.value(), QStringList(50, u"ligne"_s));

        // Without a line limit the same file is refused for its size, and the error gives that
        // size.
        const FileResult<QStringList> all = ExerciseFileReader::read(path);
        QVERIFY(all.error().contains(QDir::toNativeSeparators(path)));
        QVERIFY2(all.error().contains(u"il est trop grand pour être ouvert (4 294 967 296 octets)"_qs),
                 qPrintable(all.error()));
        QVERIFY(fileio::readWholeFile(path).error().contains(u"4 294 967 296 octets"_qs));
    }

    // Lines cut across the pieces the file is read in (a mebibyte each)
    // come out as from the whole bytes, also a CR LF cut between two.
    void readingInPiecesKeepsTheLineRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray mixed;
        // Lengths run from 0 to 999 and the endings rotate through CR, CR LF and LF. As a lone LF
        // ends nothing, every third run joins the next: the first lines are "", "b" and "cc\nddd".
        for (int n = 0; mixed.size() < 3 * 1024 * 1024; ++n)
            mixed += QByteArray(n % 1000, char('a' + n % 26)) + (n % 3 == 0 ? "\r" : n % 3 == 1 ? "\r\n" : "\n");
        QTest::newRow("lines of every length") << mixed;
        const qsizetype piece = 1024 * 1024;
        // The CR is the last byte of the first mebibyte and the LF the first byte of the second.
        QTest::newRow("CR LF across two pieces") << QByteArray(piece - 1, 'a') + "\r\nb\r\n" + QByteArray(piece, 'c');
        // The reader must see the "b" of the next piece to know that this CR stands alone. Of the
        // CRs that follow, the first ends "b" and each other one gives an empty line.
        QTest::newRow("lone CR ending a piece") << QByteArray(piece - 1, 'a') + "\rb" + QByteArray(piece, '\r');
        // No CR comes before this LF, so it stays in the line even though it opens a piece; the
        // result is one line ending in LF.
        QTest::newRow("LF starting a piece") << QByteArray(piece, 'a') + "\n\r\n";
        QTest::newRow("empty lines ending the text") << QByteArray("a\r\nb\r\nc\r\r\n\r");
        // Paired with the next row: from 2 this one gives an empty text, the next one no text at
        // all.
        QTest::newRow("one empty text line") << QByteArray("a\r\nb\r\n\r\n");
        QTest::newRow("nothing after the lines") << QByteArray("a\r\nb\r\n");
        QTest::newRow("lone LF and CR in the text") << QByteArray("a\rb\nc\rd\n\re\r\n");
    }
    void readingInPiecesKeepsTheLineRules()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"e.TLA"_s);
        QVERIFY(test_files::writeBytes(path, bytes));
        // linesOf, checked by readerLineRules, supplies the expected lines for the full read, the
        // read limited to 3 lines and the reads with joined text.
        QCOMPARE(ExerciseFileReader::read(path).value(), ExerciseFileReader::linesOf(bytes));
        QCOMPARE(ExerciseFileReader::read(path, 3).value(), ExerciseFileReader::linesOf(bytes, 3));
        for (qsizetype textFrom : {1, 2})
            QCOMPARE(ExerciseFileReader::read(path, ExerciseFileReader::kAllLines, textFrom).value(),
                     withTextJoined(ExerciseFileReader::linesOf(bytes), textFrom));
    }
};

// The tests need no event loop or application object, so none is created.
QTEST_APPLESS_MAIN(ExerciseFileTest)
#include "document_exercise_file_test.moc"
