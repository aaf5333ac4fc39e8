#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/exercises/puzzle/PuzzleLayout.h"
#include "core/fileio/FileIo.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray save(const PuzzleExercise &e)
{
    return ExerciseFileWriter::toBytes(puzzle_layout::write(e));
}

PuzzleExercise open(const QByteArray &bytes)
{
    return puzzle_layout::read(ExerciseFileReader::linesOf(bytes));
}

// A line's content is its position counted from 1, which shows where each field was read.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines += QString::number(n);
    return lines;
}

QByteArray fixture()
{
    return fileio::readWholeFile(QStringLiteral(LEXIMA_FIXTURES "/puzzle/corbeau.TLD")).value();
}

} // namespace

class PuzzleLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    // Ten items of two lines plus one line for the text make 21.
    void emptyExerciseIsTwentyOneEmptyLines()
    {
        const QByteArray bytes = save({});
        QCOMPARE(bytes, QByteArray("\r\n").repeated(21));
        QCOMPARE(open(bytes), PuzzleExercise{});
    }

    void itemsThenTextInLayoutOrder()
    {
        PuzzleExercise e;
        e.items[0] = {u"Où est-il ?"_s, u"sur un arbre"_s};
        e.items[9] = {u"Dix"_s, u"l'eau"_s};
        e.sourceText = u"Maître Corbeau,\r\nsur un arbre perché"_s;
        const QStringList lines = puzzle_layout::write(e);
        // Still 21, though the text holds a break: the layout keeps it as one entry, and only the
        // bytes show two lines.
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines.mid(0, 3), (QStringList{u"Où est-il ?"_qs, u"sur un arbre"_s, u""_s}));
        // The tenth item starts at index 9 * 2 = 18, and the text is entry 20.
        QCOMPARE(lines.mid(18), (QStringList{u"Dix"_s, u"l'eau"_s, u"Maître Corbeau,\r\nsur un arbre perché"_qs}));
    }

    void textComesBackUnchangedAfterRepeatedSaves_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one line") << u"Maître Corbeau"_qs;
        QTest::newRow("no final break") << u"Ligne un\r\nLigne deux"_s;
        QTest::newRow("final break") << u"Ligne un\r\nLigne deux\r\n"_s;
        QTest::newRow("only a break") << u"\r\n"_s;
        QTest::newRow("blank lines inside and after") << u"a\r\n\r\n\r\nb\r\n\r\n"_s;
    }

    void textComesBackUnchangedAfterRepeatedSaves()
    {
        QFETCH(QString, text);
        PuzzleExercise e;
        e.items[4] = {u"Phrase"_s, u"Réponse"_s};
        e.sourceText = text;
        const QByteArray first = save(e);
        const PuzzleExercise back = open(first);
        QCOMPARE(back, e);
        // Two more saves must give the first bytes again, so breaks at the end neither pile up nor
        // vanish.
        QCOMPARE(save(open(save(back))), first);
    }

    void linesArePlacedByPosition_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("phrase2");
        QTest::addColumn<QString>("answer10");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << u""_s << u""_s << u""_s;
        QTest::newRow("three") << 3 << u"3"_s << u""_s << u""_s;
        QTest::newRow("twenty") << 20 << u"3"_s << u"20"_s << u""_s;
        QTest::newRow("twenty-one") << 21 << u"3"_s << u"20"_s << u"21"_s;
        QTest::newRow("twenty-five") << 25 << u"3"_s << u"20"_s << u"21\r\n22\r\n23\r\n24\r\n25"_s;
    }

    void linesArePlacedByPosition()
    {
        QFETCH(int, lineCount);
        QFETCH(QString, phrase2);
        QFETCH(QString, answer10);
        QFETCH(QString, text);
        const PuzzleExercise e = puzzle_layout::read(numberedLines(lineCount));
        QCOMPARE(e.items[1].phrase, phrase2);
        QCOMPARE(e.items[9].answer, answer10);
        QCOMPARE(e.sourceText, text);
    }

    void lineBreakInsideAnItemShiftsTheLaterFields()
    {
        // A file from elsewhere: a CR LF in phrase 1 and a lone LF in phrase 2.
        QStringList values = puzzle_layout::write({});
        values[0] = u"Première\r\nmoitié"_s;
        values[1] = u"r1"_s;
        // A lone LF does not end a line, so this value stays whole and shifts as one piece into
        // answer 2.
        values[2] = u"deux\nlignes"_s;
        values[19] = u"r10"_s;
        values[20] = u"Le texte"_s;
        const PuzzleExercise e = open(ExerciseFileWriter::toBytes(values));
        QCOMPARE(e.items[0], (PuzzleItem{u"Première"_qs, u"moitié"_s}));
        QCOMPARE(e.items[1], (PuzzleItem{u"r1"_s, u"deux\nlignes"_s}));
        QCOMPARE(e.sourceText, u"r10\r\nLe texte"_s);
    }

    void fixtureReadsAndWritesBackByteForByte()
    {
        const QByteArray bytes = fixture();
        const PuzzleExercise e = open(bytes);
        QCOMPARE(e.items[2], (PuzzleItem{u"Qu'est-ce qui attire le renard ?"_s, u"l'odeur"_s}));
        // An item left empty in the middle must be read as empty, with the text still in its
        // place.
        QCOMPARE(e.items[7], PuzzleItem{});
        QVERIFY(e.sourceText.startsWith(u"Maître Corbeau, sur un arbre perché,\r\nTenait"_qs));
        QVERIFY(e.sourceText.endsWith(u"semblez beau ! »"_qs));
        QCOMPARE(save(e), bytes);
    }
};

QTEST_APPLESS_MAIN(PuzzleLayoutTest)
#include "puzzle_layout_test.moc"
