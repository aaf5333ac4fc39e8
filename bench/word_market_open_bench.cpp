// Opening a word-market exercise whose bank holds 100 000 words, in the
// editor, next to reading the same file raw. Run it built in release:
//   cmake -B build-bench -DCMAKE_BUILD_TYPE=Release -DLEXIMA_BUILD_BENCH=ON
//   cmake --build build-bench --target word_market_open_bench
//   build-bench/bin/word_market_open_bench
#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/exercises/word_market/WordMarketLayout.h"
#include "core/exercises/word_market/WordOrder.h"
#include "core/fileio/FileIo.h"
#include "gui/exercises/word_market/WordMarketEditor.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kWordCount = 100000;

// French-looking words, with accents and capitals, the same at each run.
QStringList words()
{
    const QStringList syllables = {
        QStringLiteral("ba"), QStringLiteral("ché"), QStringLiteral("cro"), QStringLiteral("dé"),
        QStringLiteral("fa"), QStringLiteral("gè"),  QStringLiteral("li"),  QStringLiteral("mô"),
        QStringLiteral("ni"), QStringLiteral("pa"),  QStringLiteral("qué"), QStringLiteral("ra"),
        QStringLiteral("sé"), QStringLiteral("ti"),  QStringLiteral("vo"),  QStringLiteral("zu"),
        QStringLiteral("Ré"), QStringLiteral("Ma"),  QStringLiteral("œu"),  QStringLiteral("ça")};
    QRandomGenerator random(1789);
    QStringList result;
    result.reserve(kWordCount);
    for (int n = 0; n < kWordCount; ++n) {
        QString word;
        // Two to four syllables, the count drawn once for each word.
        for (int s = 0, count = 2 + random.bounded(3); s < count; ++s)
            word += syllables[random.bounded(syllables.size())];
        result += word;
    }
    return result;
}

} // namespace

// Writes the same words to two files, one sorted and one not, then times two ways of reading each:
// splitting the raw bytes into lines, and opening the file in the editor. Qt Test runs
// initTestCase first, then each benchmark once per row of its _data function, and fileFor turns
// the row's order into a path.
class WordMarketOpenBench : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString sortedFile; // as the editor saves it
    QString shuffledFile; // as another program might write it

    // Any order but "sorted" gets the shuffled file, so a new row in order_data needs its own case
    // here.
    QString fileFor(const QString &order) const
    {
        return order == QStringLiteral("sorted") ? sortedFile : shuffledFile;
    }

private slots:
    void initTestCase()
    {
        // The bank begins after exactly this many lines; readRaw counts on it when it expects
        // kGridLineCount + kWordCount lines.
        const QStringList grid(word_market_layout::kGridLineCount, QStringLiteral("phrase"));
        const QStringList bank = words();
        sortedFile = dir.filePath(QStringLiteral("trie.TLA"));
        shuffledFile = dir.filePath(QStringLiteral("melange.TLA"));
        // A failed QVERIFY here makes Qt Test skip the benchmarks, so none of them runs on a
        // missing file.
        QVERIFY(
            fileio::writeFileAtomically(sortedFile, ExerciseFileWriter::toBytes(grid + word_order::sorted(bank))).ok());
        QVERIFY(fileio::writeFileAtomically(shuffledFile, ExerciseFileWriter::toBytes(grid + bank)).ok());
    }

    // Qt Test finds the table by the test's name plus _data, hence one forwarder for each
    // benchmark.
    void readRaw_data() { order_data(); }
    void readRaw()
    {
        QFETCH(QString, order);
        const QString path = fileFor(order);
        QBENCHMARK
        {
            const FileResult<QByteArray> read = fileio::readWholeFile(path);
            QCOMPARE(ExerciseFileReader::linesOf(read.value()).size(), word_market_layout::kGridLineCount + kWordCount);
        }
    }

    void openInEditor_data() { order_data(); }
    void openInEditor()
    {
        QFETCH(QString, order);
        ScriptedDialogs dialogs;
        WordMarketEditor editor;
        editor.show();
        // Showing the window for the first time stays out of the measured time.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // The body may run many times, so the file name is given again before each open.
        QBENCHMARK
        {
            dialogs.answerFileName(fileFor(order));
            editor.document().open();
            // Until the window has laid out its list and is ready again.
            QCoreApplication::processEvents();
        }
        // About a third of the words have two syllables, drawn from only 20 x 20 = 400 pairs, so
        // the bank is full of duplicates: the count holds only if opening keeps them all.
        QCOMPARE(editor.exercise().bank.size(), kWordCount);
    }

private:
    // The column's name and type must match the QFETCH in both benchmarks.
    void order_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("sorted") << QStringLiteral("sorted");
        QTest::newRow("shuffled") << QStringLiteral("shuffled");
    }
};

int main(int argc, char **argv)
{
    // Must come before QApplication, whose constructor picks the platform plugin. A value already
    // set in the environment is kept, for instance to run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WordMarketOpenBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "word_market_open_bench.moc"
