/*
 * Checks how tlc reads and writes a word path exercise as lines: a hundred cells, the horizontal
 * clues, a separator line, then the vertical clues. Some cases send an exercise through write,
 * bytes and read and expect an equal one back. The others give read a list of lines directly,
 * including short or odd ones that write would not produce, and look at where each line ends up.
 */
#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/exercises/word_path/TlcFormat.h"

#include <QTest>

namespace {

// Pads to the full number of cells, so whatever a case appends is read as clue lines. A longer
// list is returned unchanged.
QStringList cellLines(const QStringList &cells)
{
    QStringList lines = cells;
    while (lines.size() < WordPathExercise::kCellCount)
        lines += QString();
    return lines;
}

// Empty cells vanish in the joined text, so it shows which letters were read and in what order,
// but not where they stand. cellsKeepTheirPlaces checks the positions.
QString allCells(const WordPathExercise &e)
{
    QString cells;
    for (int k = 0; k < WordPathExercise::kCellCount; ++k)
        cells += e.cell(k);
    return cells;
}

WordPathExercise throughFile(const WordPathExercise &e)
{
    return tlc::read(ExerciseFileReader::linesOf(ExerciseFileWriter::toBytes(tlc::write(e))));
}

} // namespace

class WordPathFormatTest : public QObject
{
    Q_OBJECT
private slots:
    // A hundred empty cells and one empty horizontal clue line make the 101 breaks; the separator
    // and one empty vertical line bring the file to 103. Empty clues still take a line.
    void emptyExerciseIs103Lines()
    {
        const QByteArray bytes = ExerciseFileWriter::toBytes(tlc::write({}));
        QCOMPARE(bytes, QByteArray("\r\n").repeated(101) + "azertyuiopqsdfghjklmverticalwxcvbn\r\n\r\n");
        QCOMPARE(ExerciseFileReader::linesOf(bytes).size(), 103);
        QCOMPARE(throughFile({}), WordPathExercise{});
    }

    // The count is 100 + horizontal lines + 1 + vertical lines, and a text with n breaks has n + 1
    // lines. For the final line break that is 100 + 2 + 1 + 3 = 106.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("three lines") << "A1 : On y habite.\r\nE1 : L'été.\r\nG1 : Du pain." << "1 : La mer." << 105;
        QTest::newRow("final line break") << "A1 : Maison.\r\n" << "6 : Le nez.\r\n\r\n" << 106;
        QTest::newRow("empty clues") << "" << "" << 103;
        QTest::newRow("only line breaks") << "\r\n" << "\r\n\r\n" << 106;
        // This survives because only the first separator after the cells divides the clues; a
        // later one is ordinary vertical text.
        QTest::newRow("separator among vertical clues")
            << "h" << "v\r\nazertyuiopqsdfghjklmverticalwxcvbn\r\nw" << 105;
        QTest::newRow("markup and accents") << u"<i>œuvre</i> à 5 €"_qs << "\"C:\\\"" << 103;
    }
    void roundTrip()
    {
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        QFETCH(int, lineCount);
        WordPathExercise e;
        // Covers the first and last cells, with an accent, a quote and a backslash among the
        // values, which must come back unchanged.
        e.setCell(0, "M");
        e.setCell(9, u"é"_qs);
        e.setCell(57, "\"");
        e.setCell(99, "\\");
        e.setHorizontalClues(horizontal);
        e.setVerticalClues(vertical);
        const QByteArray bytes = ExerciseFileWriter::toBytes(tlc::write(e));
        QCOMPARE(ExerciseFileReader::linesOf(bytes).size(), lineCount);
        QVERIFY(bytes.startsWith("M\r\n\r\n"));
        QCOMPARE(throughFile(e), e);
    }

    void linesArePlaced_data()
    {
        const QString sep = tlc::kSeparator;
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::newRow("no line") << QStringList{} << "" << "" << "";
        // Cells whose lines are absent are read as empty; a short file is not refused.
        QTest::newRow("short file") << QStringList{"M", "", "R"} << "MR" << "" << "";
        QTest::newRow("cells only") << cellLines({"A"}) << "A" << "" << "";
        // A cell keeps only the first character of its line: M from Maison and é from été.
        QTest::newRow("long cell line cut") << cellLines({"Maison", "", u"été"_qs}) << u"Mé"_qs << "" << "";
        // Among the first hundred lines position decides, not content, so the separator text is
        // cut to its first letter like any other cell.
        QTest::newRow("separator among cells is a cell")
            << cellLines({sep}) + QStringList{"h"} << "a" << "h" << "";
        // Without a separator all the lines after the cells are horizontal clues, blank ones
        // included, and the vertical clues stay empty.
        QTest::newRow("no separator") << cellLines({}) + QStringList{"x", "", "y"} << "" << "x\r\n\r\ny" << "";
        QTest::newRow("separator ends the file") << cellLines({}) + QStringList{"x", sep} << "" << "x" << "";
        QTest::newRow("clue line equal to the separator")
            << cellLines({}) + QStringList{"h1", sep, "h2", sep, "v"} << "" << "h1"
            << "h2\r\n" + sep + "\r\nv";
        // The separator has to match the whole line exactly: neither other case nor a blank on
        // either side is accepted.
        QTest::newRow("upper case is a clue line")
            << cellLines({}) + QStringList{sep.toUpper(), sep, "v"} << "" << sep.toUpper() << "v";
        QTest::newRow("spaces around are a clue line")
            << cellLines({}) + QStringList{" " + sep, sep + " ", sep, ""} << "" << " " + sep + "\r\n" + sep + " "
            << "";
    }
    void linesArePlaced()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, cells);
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        const WordPathExercise e = tlc::read(lines);
        QCOMPARE(allCells(e), cells);
        QCOMPARE(e.horizontalClues(), horizontal);
        QCOMPARE(e.verticalClues(), vertical);
    }

    void cellsKeepTheirPlaces()
    {
        const WordPathExercise e = tlc::read(cellLines({"M", "A"}) + QStringList{"", tlc::kSeparator, ""});
        QCOMPARE(e.cell(0), "M");
        QCOMPARE(e.cell(1), "A");
        QCOMPARE(e.cell(2), QString());
        QStringList lines = cellLines({});
        // Index 99 is the last cell line; one further would already be a clue.
        lines[99] = "Z";
        QCOMPARE(tlc::read(lines).cell(99), "Z");
    }
};

QTEST_APPLESS_MAIN(WordPathFormatTest)
#include "word_path_format_test.moc"
