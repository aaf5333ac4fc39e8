#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/document/FileIo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class ExerciseFileTest : public QObject
{
    Q_OBJECT
private slots:
    void readerLineRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("one line with CR LF") << QByteArray("abc\r\n") << QStringList{"abc"};
        QTest::newRow("last line without terminator") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("lone CR ends a line") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("lone LF stays inside") << QByteArray("a\nb\r\n") << QStringList{"a\nb"};
        QTest::newRow("CR LF pairs only") << QByteArray("\r\n\r\n\r\n") << QStringList{"", "", ""};
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("LF CR LF") << QByteArray("a\n\r\n") << QStringList{"a\n"};
        QTest::newRow("decoded from Windows-1252")
            << QByteArray("caf\xE9 \x80\r\n\x9Cuvre") << QStringList{u"café €"_qs, u"œuvre"_qs};
        QTest::newRow("NUL bytes kept") << QByteArray("a\0b", 3) << QStringList{QString("a") + QChar(0) + "b"};
    }
    void readerLineRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(ExerciseFileReader::linesOf(bytes), lines);
    }

    void writerEndsEveryValueWithCrLf()
    {
        QCOMPARE(ExerciseFileWriter::toBytes({}), QByteArray());
        QCOMPARE(ExerciseFileWriter::toBytes({"", ""}), QByteArray("\r\n\r\n"));
        QCOMPARE(ExerciseFileWriter::toBytes({u"é"_qs, "a\r\nb"}), QByteArray("\xE9\r\na\r\nb\r\n"));
    }

    void valueWithCrLfComesBackAsTwoLines()
    {
        const QStringList lines = ExerciseFileReader::linesOf(ExerciseFileWriter::toBytes({"a\r\nb", "c"}));
        QCOMPARE(lines, (QStringList{"a", "b", "c"}));
    }

    void atomicWriteReplacesOnlyWhenComplete()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("exercice.TLB");
        QVERIFY(fileio::writeFileAtomically(path, "neuf").ok());
        QCOMPARE(fileio::readWholeFile(path).value(), QByteArray("neuf"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"exercice.TLB"});
    }

    void failuresNameTheFileInFrench()
    {
        QTemporaryDir dir;
        const QString missingFolder = dir.filePath("absent/exercice.TLB");
        const QString writeError = fileio::writeFileAtomically(missingFolder, "x").error();
        QVERIFY(writeError.contains(QDir::toNativeSeparators(missingFolder)));
        QVERIFY(writeError.contains(u"n'a pas pu être enregistré"_qs));

        const QString onFolder = fileio::writeFileAtomically(dir.path(), "x").error();
        QVERIFY(onFolder.contains(u"dossier"_qs));

        const FileResult<QByteArray> read = fileio::readWholeFile(dir.filePath("inconnu.TLB"));
        QVERIFY(!read.ok());
        QVERIFY(read.error().contains(QDir::toNativeSeparators(dir.filePath("inconnu.TLB"))));
        QVERIFY(read.error().contains(u"n'existe pas"_qs));
    }
};

QTEST_APPLESS_MAIN(ExerciseFileTest)
#include "document_exercise_file_test.moc"
