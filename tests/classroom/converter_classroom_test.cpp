// tavrona-lexima-convert --classroom as a teacher types it, on 127.0.0.1:
// what it refuses before serving, and the results file it leaves.
#include "tests/support/HttpClient.h"
#include "tests/support/SkipOnWindows.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <csignal>
#endif

using namespace Qt::StringLiterals;
using test_files::fileBytes;
using test_files::writeBytes;

// Runs the converter as a child process and judges it by what a shell would see: exit status,
// output and the files left behind. One test passes command lines that must be refused while an
// earlier results file keeps its bytes. The other starts a real session, reads its address from
// standard output, fetches it once, then ends the process and inspects the results file. Both
// share folder_, and each rewrites the results file first, so their order does not matter.
class ConverterClassroomTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder_;
    const QString exercise_ = QStringLiteral(LEXIMA_FIXTURES "/multiple_choice/capitales.TLB");

private slots:
    void refusedBeforeServing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // RESULTS stands for a path inside folder_, filled in by the test. Refusals about the
        // results file exit with 1, those about the options with 2.
        QTest::newRow("results already there") << QStringList{u"--results"_s, u"RESULTS"_s} << 1
                                               << u"existe déjà : il n'est pas remplacé (avec -f, il l'est)."_s;
        QTest::newRow("results named as an exercise")
            << QStringList{u"--results"_s, u"r.TLB"_s} << 1 << u"ce nom est celui d'un fichier d'exercice."_s;
        QTest::newRow("no address") << QStringList{u"--listen"_s, u"salle"_s} << 2
                                    << u"L'adresse salle n'est pas une adresse IP"_s;
        // 70000 is above 65535, the highest port a TCP address can hold.
        QTest::newRow("no port") << QStringList{u"--port"_s, u"70000"_s} << 2
                                 << u"L'option --port attend un numéro de port"_s;
        QTest::newRow("with a conversion")
            << QStringList{u"--pdf"_s} << 2 << u"L'option --pdf ne se combine pas avec --classroom."_s;
        QTest::newRow("with an adaptive page's setting")
            << QStringList{u"--lang"_s, u"en"_s} << 2 << u"L'option --lang ne se combine pas avec --classroom."_s;
    }

    void refusedBeforeServing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString results = folder_.filePath(u"résultats.csv"_s);
        QVERIFY(writeBytes(results, "earlier results"));
        arguments.replaceInStrings(u"RESULTS"_s, results);
        QProcess converter;
        converter.start(QStringLiteral(LEXIMA_CONVERTER), QStringList{u"--classroom"_s, u"--listen"_s, u"127.0.0.1"_s}
                                                              + arguments + QStringList{exercise_});
        // A converter that began to serve instead of refusing would not end by itself, and fails
        // here after 30 seconds.
        QVERIFY(converter.waitForFinished(30000));
        QCOMPARE(converter.exitCode(), status);
        const QString errors = QString::fromUtf8(converter.readAllStandardError());
        QVERIFY2(errors.contains(message), qPrintable(errors));
        QCOMPARE(fileBytes(results), QByteArray("earlier results"));
    }

    void withForceTheResultsAreReplacedAndLeftWhole()
    {
        const QString results = folder_.filePath(u"résultats.csv"_s);
        QVERIFY(writeBytes(results, "earlier results"));
        QProcess converter;
        converter.start(QStringLiteral(LEXIMA_CONVERTER), {u"--classroom"_s, u"--listen"_s, u"127.0.0.1"_s, u"--port"_s,
                                                           u"0"_s, u"-f"_s, u"--results"_s, results, exercise_});
        QByteArray out;
        // The line end is part of the pattern, so an address that has only partly arrived does not
        // match. Port 0 lets the system pick a free port, which only this line reveals.
        static const QRegularExpression address(u"http://127\\.0\\.0\\.1:\\d+/[a-z2-9]{13}\r?\n"_s);
        // At most 300 waits of 100 ms, about 30 seconds; the output is gathered across reads since
        // it may come in pieces.
        for (int tries = 0; tries < 300 && !address.match(QString::fromUtf8(out)).hasMatch(); ++tries) {
            converter.waitForReadyRead(100);
            out += converter.readAllStandardOutput();
        }
        const QRegularExpressionMatch served = address.match(QString::fromUtf8(out));
        QVERIFY2(served.hasMatch(), out.constData());
        const QUrl start(served.captured().trimmed());
        QCOMPARE(http_client::Client(quint16(start.port())).get(start.path().toLatin1()).status, 200);
#ifdef Q_OS_WIN
        converter.kill();
        QVERIFY(converter.waitForFinished(30000));
        SKIP_ON_WINDOWS("Ctrl+C ne s'envoie pas à un programme lancé sans console");
#else
        ::kill(pid_t(converter.processId()), SIGTERM);
        QVERIFY(converter.waitForFinished(30000));
        // A process killed by the signal itself would be reported as CrashExit, so the converter
        // has to catch SIGTERM and leave by its own exit.
        QCOMPARE(converter.exitStatus(), QProcess::NormalExit);
        QCOMPARE(converter.exitCode(), 0);
        // Nobody joined, so only the header is left: the UTF-8 byte order mark, then
        // Élève;Note;Temps.
        QCOMPARE(fileBytes(results), QByteArray("\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;Note;Temps\r\n"));
        // The exercise lies outside folder_, so the results file must be alone; hidden files count
        // too, which would reveal a temporary one left by the replacement.
        QVERIFY(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size() == 1);
#endif
    }
};

QTEST_GUILESS_MAIN(ConverterClassroomTest)
#include "converter_classroom_test.moc"
