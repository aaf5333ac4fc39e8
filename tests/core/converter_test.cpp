#include "core/document/ExerciseFileReader.h"
#include "core/exercises/ExerciseKind.h"
#include "tests/support/FailingDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int exitCode;
    QString errors;
    QString output;
};

// The converter as an ordinary user (root writes anywhere), and with a
// limit on the size of the files it writes when one is given.
Run convert(const QStringList &arguments, int fileSizeLimitKb = 0)
{
#ifdef Q_OS_WIN
    // No sh and no file-size limits; the converter runs as the test's user.
    Q_UNUSED(fileSizeLimitKb);
    const QString program = QStringLiteral(LEXIMA_CONVERTER);
    const QStringList shell;
#else
    QString command = QStringLiteral("exec \"$0\" \"$@\"");
    if (fileSizeLimitKb > 0)
        command = QStringLiteral("trap '' XFSZ; ulimit -f %1; ").arg(fileSizeLimitKb) + command;
    QStringList shell = {QStringLiteral("-c"), command, QStringLiteral(LEXIMA_CONVERTER)};
    QString program = QStringLiteral("sh");
    if (geteuid() == 0) {
        shell.prepend(program);
        shell = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + shell;
        program = QStringLiteral("setpriv");
    }
#endif
    QProcess process;
    process.start(program, shell + arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError()),
            QString::fromLocal8Bit(process.readAllStandardOutput())};
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QString kFixture = QStringLiteral(LEXIMA_FIXTURES "/multiple_choice/capitales.TLB");

} // namespace

class ConverterTest : public QObject
{
    Q_OBJECT
private slots:
    void helpIsFrench()
    {
        const Run run = convert({"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.output.contains(u"Convertit chaque fichier d'exercice"_qs));
    }

    void writesThePageBesideTheExercise()
    {
        QTemporaryDir dir;
        failingdisk::openFolder(dir.path(), ".");
        const QString input = dir.filePath("capitales.tlb"); // any case
        QVERIFY(QFile::copy(kFixture, input));
        const Run run = convert({input});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors, QString());

        const ExerciseKind *kind = exerciseKindForPath(input);
        QVERIFY(kind);
        const QByteArray expected =
            page::toBytes(kind->pageFromLines(ExerciseFileReader::linesOf(bytesOf(kFixture))));
        QCOMPARE(bytesOf(dir.filePath("capitales.HTML")), expected);
    }

    void keepsAnExistingPageUnlessForced()
    {
        QTemporaryDir dir;
        failingdisk::openFolder(dir.path(), ".");
        const QString page = dir.filePath("page.HTML");
        write(page, "ancienne page");
        QFile::setPermissions(page, QFileDevice::Permissions(0x6666));
        const Run refused = convert({"-o", page, kFixture});
        QVERIFY(refused.exitCode != 0);
        QVERIFY(refused.errors.contains(page));
        QCOMPARE(bytesOf(page), QByteArray("ancienne page"));

        QCOMPARE(convert({"-f", "-o", page, kFixture}).exitCode, 0);
        QVERIFY(bytesOf(page).startsWith("<HTML><head>"));
    }

    void failuresNameTheFileAndWriteNothing_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown extension") << "exercice.TXT" << "" << "exercice.TXT";
        QTest::newRow("missing input") << "absent.TLB" << "" << "absent.TLB";
        QTest::newRow("unwritable output") << "FIXTURE" << "absent/page.HTML" << "absent/page.HTML";
    }
    void failuresNameTheFileAndWriteNothing()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, named);
        QTemporaryDir dir;
        failingdisk::openFolder(dir.path(), ".");
        if (input == "FIXTURE")
            input = kFixture;
        else
            input = dir.filePath(input);
        if (input.endsWith(".TXT"))
            write(input, "texte");
        QStringList args = {input};
        if (!output.isEmpty())
            args = QStringList{"-o", dir.filePath(output), input};
        const Run run = convert(args);
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errors.contains(QDir::toNativeSeparators(named)), qPrintable(run.errors));
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(left.filter(".HTML").isEmpty());
    }

    void failedWriteKeepsTheEarlierPage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder") << "read-only" << u"l'accès est refusé"_qs;
        QTest::newRow("file size limit") << "limit" << u"dépasse la taille permise"_qs;
    }
    void failedWriteKeepsTheEarlierPage()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        SKIP_ON_WINDOWS("ni dossier en lecture seule pour les nouveaux fichiers ni limite de taille des fichiers");
        QTemporaryDir dir;
        const QString folder = failingdisk::openFolder(dir.path(), "pages");
        const QString page = QDir(folder).filePath("page.HTML");
        write(page, "ancienne page");
        QFile::setPermissions(page, QFileDevice::Permissions(0x6666));
        if (how == "read-only")
            failingdisk::makeReadOnly(folder);
        const Run run = convert({"-f", "-o", page, kFixture}, how == "limit" ? 4 : 0);
        failingdisk::openFolder(dir.path(), "pages");
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errors.contains(page) && run.errors.contains(reason), qPrintable(run.errors));
        QCOMPARE(bytesOf(page), QByteArray("ancienne page"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"page.HTML"});
    }

    void convertsSeveralFilesAndRefusesOutputNameForThem()
    {
        QTemporaryDir dir;
        failingdisk::openFolder(dir.path(), ".");
        QVERIFY(QFile::copy(kFixture, dir.filePath("un.TLB")));
        QVERIFY(QFile::copy(kFixture, dir.filePath("deux.TLB")));
        QCOMPARE(convert({dir.filePath("un.TLB"), dir.filePath("deux.TLB")}).exitCode, 0);
        QVERIFY(QFile::exists(dir.filePath("un.HTML")));
        QVERIFY(QFile::exists(dir.filePath("deux.HTML")));
        QVERIFY(convert({"-o", dir.filePath("x.HTML"), dir.filePath("un.TLB"), dir.filePath("deux.TLB")}).exitCode
                != 0);
    }
};

QTEST_GUILESS_MAIN(ConverterTest)
#include "converter_test.moc"
