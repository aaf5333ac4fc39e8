/*
 * Checks word_path_layout, which turns a word path exercise into file lines and back: cells first,
 * then the two clue texts with a separator line between them. The round trips go through real file
 * bytes, so the line reader and the byte writer take part. The placement cases call read on lists
 * of lines and also try the clue part as a single string, which must give the same exercise. No
 * case depends on another.
 */
#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/exercises/word_path/WordPathLayout.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fills up with empty lines to the cell count, so that lines added after it start the clue part.
QStringList cellLines(const QStringList &cells)
{
    QStringList lines = cells;
    while (lines.size() < WordPathExercise::kCellCount)
        lines += QString();
    return lines;
}

// Joins the cells in grid order. An empty cell adds nothing, so two grids with the same letters in
// different places can give the same text.
QString allCells(const WordPathExercise &e)
{
    QString cells;
    for (int k = 0; k < WordPathExercise::kCellCount; ++k)
        cells += e.cell(k);
    return cells;
}

// Takes the whole way through bytes, so a character lost in the file's encoding or a wrongly split
// line would show as a difference.
WordPathExercise throughFile(const WordPathExercise &e)
{
    return word_path_layout::read(ExerciseFileReader::linesOf(ExerciseFileWriter::toBytes(word_path_layout::write(e))));
}

} // namespace

class WordPathLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void emptyExerciseIs103Lines()
    {
        const QByteArray bytes = ExerciseFileWriter::toBytes(word_path_layout::write({}));
        // The 101 breaks are a hundred empty cells and the empty horizontal clue. The vertical
        // clue after the separator is one empty line as well.
        QCOMPARE(bytes, QByteArray("\r\n").repeated(101) + "azertyuiopqsdfghjklmverticalwxcvbn\r\n\r\n");
        QCOMPARE(ExerciseFileReader::linesOf(bytes).size(), 103);
        QCOMPARE(throughFile({}), WordPathExercise{});
    }

    // Clue texts hold their own CR LF breaks, and trailing ones count: two breaks at the end of
    // the vertical text give it three lines. A row's lineCount is 101 plus the lines of both
    // texts, so three and one give 105.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("three lines") << u"A1 : On y habite.\r\nE1 : L'été.\r\nG1 : Du pain."_s << u"1 : La mer."_s
                                     << 105;
        QTest::newRow("final line break") << u"A1 : Maison.\r\n"_s << u"6 : Le nez.\r\n\r\n"_s << 106;
        QTest::newRow("empty clues") << u""_s << u""_s << 103;
        QTest::newRow("only line breaks") << u"\r\n"_s << u"\r\n\r\n"_s << 106;
        // Separator text inside the vertical clues may come back as text, since reading has
        // already passed the first separator by then.
        QTest::newRow("separator among vertical clues")
            << u"h"_s << u"v\r\nazertyuiopqsdfghjklmverticalwxcvbn\r\nw"_s << 105;
        QTest::newRow("markup and accents") << u"<i>œuvre</i> à 5 €"_qs << u"\"C:\\\""_s << 103;
    }
    void roundTrip()
    {
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        QFETCH(int, lineCount);
        WordPathExercise e;
        e.setCell(0, u"M"_s);
        e.setCell(9, u"é"_qs);
        e.setCell(57, u"\""_s);
        e.setCell(99, u"\\"_s);
        e.setHorizontalClues(horizontal);
        e.setVerticalClues(vertical);
        const QByteArray bytes = ExerciseFileWriter::toBytes(word_path_layout::write(e));
        QCOMPARE(ExerciseFileReader::linesOf(bytes).size(), lineCount);
        // Cell 0 is written bare on its own line, and the empty cell 1 still takes a line.
        // Skipping empty cells would move the later ones.
        QVERIFY(bytes.startsWith("M\r\n\r\n"));
        QCOMPARE(throughFile(e), e);
    }

    void linesArePlaced_data()
    {
        const QString sep = word_path_layout::kSeparator;
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::newRow("no line") << QStringList{} << u""_s << u""_s << u""_s;
        QTest::newRow("short file") << QStringList{u"M"_s, u""_s, u"R"_s} << u"MR"_s << u""_s << u""_s;
        QTest::newRow("cells only") << cellLines({u"A"_s}) << u"A"_s << u""_s << u""_s;
        // Only one character fits a cell: the rest of Maison and été is dropped, and the empty
        // line between them stays an empty cell.
        QTest::newRow("long cell line cut") << cellLines({u"Maison"_s, u""_s, u"été"_qs}) << u"Mé"_qs << u""_s << u""_s;
        // The search for the separator starts after the cells, so the same text on the first line
        // is just a cell, cut to its a.
        QTest::newRow("separator among cells is a cell")
            << cellLines({sep}) + QStringList{u"h"_s} << u"a"_s << u"h"_s << u""_s;
        QTest::newRow("no separator") << cellLines({}) + QStringList{u"x"_s, u""_s, u"y"_s} << u""_s << u"x\r\n\r\ny"_s
                                      << u""_s;
        // With nothing after the separator the vertical clues are empty, as when it is missing; x
        // does not gain a line break.
        QTest::newRow("separator ends the file")
            << cellLines({}) + QStringList{u"x"_s, sep} << u""_s << u"x"_s << u""_s;
        QTest::newRow("clue line equal to the separator")
            << cellLines({}) + QStringList{u"h1"_s, sep, u"h2"_s, sep, u"v"_s} << u""_s << u"h1"_s
            << u"h2\r\n"_s + sep + u"\r\nv"_s;
        // Only CR LF divides clue lines. Here the separator text stands between two lone LFs, so
        // it belongs to the horizontal clue, and the division comes at the next element.
        QTest::newRow("separator after a lone LF is a clue line")
            << cellLines({}) + QStringList{u"h\n"_s + sep + u"\n"_s, sep, u"v"_s} << u""_s << u"h\n"_s + sep + u"\n"_s
            << u"v"_s;
        QTest::newRow("upper case is a clue line")
            << cellLines({}) + QStringList{sep.toUpper(), sep, u"v"_s} << u""_s << sep.toUpper() << u"v"_s;
        // Blanks around the separator make it an ordinary clue line, so these two lines stay in
        // the horizontal text and the third one divides.
        QTest::newRow("spaces around are a clue line")
            << cellLines({}) + QStringList{u" "_s + sep, sep + u" "_s, sep, u""_s} << u""_s
            << u" "_s + sep + u"\r\n"_s + sep + u" "_s << u""_s;
    }
    void linesArePlaced()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, cells);
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        const WordPathExercise e = word_path_layout::read(lines);
        QCOMPARE(allCells(e), cells);
        QCOMPARE(e.horizontalClues(), horizontal);
        QCOMPARE(e.verticalClues(), vertical);
        // The clue lines handed as one text, as the converter reads them.
        if (lines.size() > WordPathExercise::kCellCount) {
            // The joined list has 101 elements, the last holding the clue lines with CR LF between
            // them, so read has to find the separator inside a string as well as in an element of
            // its own. Rows with no line after the cells skip this, which also keeps first and
            // sliced within the list.
            QStringList joined = lines.first(WordPathExercise::kCellCount);
            joined << lines.sliced(WordPathExercise::kCellCount).join(u"\r\n"_s);
            QCOMPARE(word_path_layout::read(joined), e);
        }
    }

    // Complements the joined comparison above by checking indexes: first, second and last cells
    // hold their letters, and the one after the given cells is empty.
    void cellsKeepTheirPlaces()
    {
        const WordPathExercise e = word_path_layout::read(cellLines({u"M"_s, u"A"_s})
                                                          + QStringList{u""_s, word_path_layout::kSeparator, u""_s});
        QCOMPARE(e.cell(0), u"M"_s);
        QCOMPARE(e.cell(1), u"A"_s);
        QCOMPARE(e.cell(2), QString());
        QStringList lines = cellLines({});
        lines[99] = u"Z"_s;
        QCOMPARE(word_path_layout::read(lines).cell(99), u"Z"_s);
    }
};

QTEST_APPLESS_MAIN(WordPathLayoutTest)
#include "word_path_layout_test.moc"
