#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/document/FileIo.h"
#include "core/exercises/puzzle/TldFormat.h"

#include <QTest>

namespace {

QByteArray save(const PuzzleExercise &e)
{
    return ExerciseFileWriter::toBytes(tld::write(e));
}

PuzzleExercise open(const QByteArray &bytes)
{
    return tld::read(ExerciseFileReader::linesOf(bytes));
}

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
    void emptyExerciseIsTwentyOneEmptyLines()
    {
        const QByteArray bytes = save({});
        QCOMPARE(bytes, QByteArray("\r\n").repeated(21));
        QCOMPARE(open(bytes), PuzzleExercise{});
    }

    void itemsThenTextInLayoutOrder()
    {
        PuzzleExercise e;
        e.items[0] = {"Où est-il ?", "sur un arbre"};
        e.items[9] = {"Dix", "l'eau"};
        e.sourceText = "Maître Corbeau,\r\nsur un arbre perché";
        const QStringList lines = tld::write(e);
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines.mid(0, 3), (QStringList{u"Où est-il ?"_qs, "sur un arbre", ""}));
        QCOMPARE(lines.mid(18), (QStringList{"Dix", "l'eau", u"Maître Corbeau,\r\nsur un arbre perché"_qs}));
    }

    void textComesBackUnchangedAfterRepeatedSaves_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one line") << u"Maître Corbeau"_qs;
        QTest::newRow("no final break") << "Ligne un\r\nLigne deux";
        QTest::newRow("final break") << "Ligne un\r\nLigne deux\r\n";
        QTest::newRow("only a break") << "\r\n";
        QTest::newRow("blank lines inside and after") << "a\r\n\r\n\r\nb\r\n\r\n";
    }

    void textComesBackUnchangedAfterRepeatedSaves()
    {
        QFETCH(QString, text);
        PuzzleExercise e;
        e.items[4] = {"Phrase", "Réponse"};
        e.sourceText = text;
        const QByteArray first = save(e);
        const PuzzleExercise back = open(first);
        QCOMPARE(back, e);
        QCOMPARE(save(open(save(back))), first);
    }

    void linesArePlacedByPosition_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("phrase2");
        QTest::addColumn<QString>("answer10");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "" << "" << "";
        QTest::newRow("three") << 3 << "3" << "" << "";
        QTest::newRow("twenty") << 20 << "3" << "20" << "";
        QTest::newRow("twenty-one") << 21 << "3" << "20" << "21";
        QTest::newRow("twenty-five") << 25 << "3" << "20" << "21\r\n22\r\n23\r\n24\r\n25";
    }

    void linesArePlacedByPosition()
    {
        QFETCH(int, lineCount);
        QFETCH(QString, phrase2);
        QFETCH(QString, answer10);
        QFETCH(QString, text);
        const PuzzleExercise e = tld::read(numberedLines(lineCount));
        QCOMPARE(e.items[1].phrase, phrase2);
        QCOMPARE(e.items[9].answer, answer10);
        QCOMPARE(e.sourceText, text);
    }

    void lineBreakInsideAnItemShiftsTheLaterFields()
    {
        // A file from elsewhere: a CR LF in phrase 1 and a lone LF in phrase 2.
        QStringList values = tld::write({});
        values[0] = "Première\r\nmoitié";
        values[1] = "r1";
        values[2] = "deux\nlignes";
        values[19] = "r10";
        values[20] = "Le texte";
        const PuzzleExercise e = open(ExerciseFileWriter::toBytes(values));
        QCOMPARE(e.items[0], (PuzzleItem{u"Première"_qs, "moitié"}));
        QCOMPARE(e.items[1], (PuzzleItem{"r1", "deux\nlignes"}));
        QCOMPARE(e.sourceText, "r10\r\nLe texte");
    }

    void fixtureReadsAndWritesBackByteForByte()
    {
        const QByteArray bytes = fixture();
        const PuzzleExercise e = open(bytes);
        QCOMPARE(e.items[2], (PuzzleItem{"Qu'est-ce qui attire le renard ?", "l'odeur"}));
        QCOMPARE(e.items[7], PuzzleItem{});
        QVERIFY(e.sourceText.startsWith(u"Maître Corbeau, sur un arbre perché,\r\nTenait"_qs));
        QVERIFY(e.sourceText.endsWith(u"semblez beau ! »"_qs));
        QCOMPARE(save(e), bytes);
    }
};

QTEST_APPLESS_MAIN(PuzzleLayoutTest)
#include "puzzle_layout_test.moc"
