/*
 * Checks how a word market exercise goes between file lines and memory, and in what order its bank
 * words come back. The grid takes the first forty lines, four for each of ten sentences, and the
 * lines after it are the bank, one word each. The layout cases feed made-up lines or file bytes to
 * read and compare fields, sometimes writing the result out again. The order cases ask word_order
 * directly, by pairs through before and by lists through sorted. The slots share no state, so they
 * can run alone or in another order.
 */
#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/exercises/word_market/WordMarketLayout.h"
#include "core/exercises/word_market/WordOrder.h"
#include "core/fileio/FileIo.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kFixture = QStringLiteral(LEXIMA_FIXTURES "/word_market/espanol.TLA");

// Counts from 1, so a value tells where it came from: field f of sentence s, both from 0, must
// hold 4 * s + f + 1.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines += QString::number(n);
    return lines;
}

// Goes through linesOf, so a case that starts from bytes also tests where the reader ends a line.
WordMarketExercise readBytes(const QByteArray &bytes)
{
    return word_market_layout::read(ExerciseFileReader::linesOf(bytes));
}

} // namespace

class WordMarketLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    // Ten sentences of four fields give the forty lines. An empty bank adds none, not even a blank
    // one.
    void emptyExerciseIsFortyEmptyLines()
    {
        QCOMPARE(ExerciseFileWriter::toBytes(word_market_layout::write({})), QByteArray("\r\n").repeated(40));
    }

    // Since read puts the bank in word order, writing back the same bytes also requires the
    // fixture to hold its words in that order already.
    void fixtureReadsAndWritesBackByteForByte()
    {
        const FileResult<QByteArray> file = fileio::readWholeFile(kFixture);
        QVERIFY2(file.ok(), qPrintable(file.error()));
        const WordMarketExercise e = readBytes(file.value());
        QCOMPARE(e.sentences[0],
                 (WordMarketSentence{u"Mi hermano come una"_s, u"pomme"_s, u"cada mañana."_qs, u"manzana"_s}));
        QCOMPARE(e.sentences[9], (WordMarketSentence{u"Tengo"_s, u"faim"_s, u", ¿comemos ya?"_qs, u"hambre"_s}));
        QCOMPARE(e.bank.size(), 13);
        QCOMPARE(e.bank.mid(0, 6), (QStringList{u"agua"_s, u"Ávila"_qs, u"casa"_s, u"coche"_s, u"el"_s, u"él"_qs}));
        QCOMPARE(ExerciseFileWriter::toBytes(word_market_layout::write(e)), file.value());
    }

    void gridLinesByPositionBankAfterThem()
    {
        // Two lines short of a full grid: 37 and 38 still land in the tenth sentence, its last two
        // fields stay empty, and nothing is left for the bank.
        const WordMarketExercise shortFile = word_market_layout::read(numberedLines(38));
        QCOMPARE(shortFile.sentences[8], (WordMarketSentence{u"33"_s, u"34"_s, u"35"_s, u"36"_s}));
        QCOMPARE(shortFile.sentences[9], (WordMarketSentence{u"37"_s, u"38"_s, u""_s, u""_s}));
        QVERIFY(shortFile.bank.isEmpty());

        // No limit on reading: words beyond 35 stay, empty lines are empty
        // words, duplicates are kept.
        QStringList lines = numberedLines(40);
        // Padding to two digits keeps the words in numeric order when they are sorted as text.
        // With the two lines added below, the bank gets 36 + 2 = 38 words.
        for (int n = 0; n < 36; ++n)
            lines += QStringLiteral("mot%1").arg(n, 2, 10, QLatin1Char('0'));
        lines += {u""_s, u"mot00"_s};
        const WordMarketExercise longFile = word_market_layout::read(lines);
        QCOMPARE(longFile.sentences[9].exactAnswer, u"40"_s);
        QCOMPARE(longFile.bank.size(), 38);
        QCOMPARE(longFile.bank.mid(0, 4), (QStringList{u""_s, u"mot00"_s, u"mot00"_s, u"mot01"_s}));
        // 40 grid lines + 38 words: write keeps the surplus words, the empty one and the
        // duplicate, just as read does.
        QCOMPARE(word_market_layout::write(longFile).size(), 78);
    }

    void lineBreakInACellOfAForeignFileShiftsTheRest()
    {
        // The cell with CR LF becomes two lines once written, so each later value moves down one
        // place: 4 opens the second sentence and 40 falls out of the grid into the bank.
        QStringList lines = numberedLines(40) + QStringList{u"z"_s};
        lines[2] = u"a\r\nb"_s; // sentence 1's end
        const WordMarketExercise e = readBytes(ExerciseFileWriter::toBytes(lines));
        QCOMPARE(e.sentences[0], (WordMarketSentence{u"1"_s, u"2"_s, u"a"_s, u"b"_s}));
        QCOMPARE(e.sentences[1].start, u"4"_s);
        QCOMPARE(e.sentences[9].exactAnswer, u"39"_s);
        QCOMPARE(e.bank, (QStringList{u"40"_s, u"z"_s}));

        // A lone LF does not end a line: the cell comes back whole.
        QCOMPARE(readBytes("a\nb\r\n").sentences[0].start, u"a\nb"_s);
    }

    void bankComesBackInWordOrder_data()
    {
        QTest::addColumn<QStringList>("fileOrder");
        QTest::addColumn<QStringList>("wordOrder");
        // Letters decide first: the third letter puts éte before ets. By code point é would come
        // after e, and éte would be last.
        QTest::newRow("accents do not count first")
            << QStringList{u"etz"_s, u"éte"_qs, u"ets"_s} << QStringList{u"éte"_qs, u"ets"_s, u"etz"_s};
        QTest::newRow("case does not count first") << QStringList{u"Banane"_s, u"abricot"_s, u"Citron"_s, u"amande"_s}
                                                   << QStringList{u"abricot"_s, u"amande"_s, u"Banane"_s, u"Citron"_s};
        // Within the letters of ete, the two words without accents come first, and case only
        // decides between words whose accents agree.
        QTest::newRow("accents settle ties, then case")
            << QStringList{u"Été"_qs, u"été"_qs, u"ete"_s, u"Ete"_s, u"côté"_qs, u"cote"_s, u"côte"_qs, u"coté"_qs}
            << QStringList{u"cote"_s, u"coté"_qs, u"côte"_qs, u"côté"_qs, u"ete"_s, u"Ete"_s, u"été"_qs, u"Été"_qs};
        // The ligature is compared as o then e, so ocre precedes œuvre at the second letter.
        QTest::newRow("ligature and cedilla") << QStringList{u"œuvre"_qs, u"ocre"_s, u"ca"_s, u"ça"_qs, u"cb"_s}
                                              << QStringList{u"ca"_s, u"ça"_qs, u"cb"_s, u"ocre"_s, u"œuvre"_qs};
        QTest::newRow("equal words and empty words kept")
            << QStringList{u"pan"_s, u""_s, u"pan"_s, u"agua"_s} << QStringList{u""_s, u"agua"_s, u"pan"_s, u"pan"_s};
        // The collator ignores control characters, yet puts the empty word first.
        const QString controls = QString(QChar(1)) + QChar(0);
        QTest::newRow("control characters after the empty word")
            << QStringList{controls, u"b"_s, u""_s, u"a"_s} << QStringList{u""_s, controls, u"a"_s, u"b"_s};
    }
    void bankComesBackInWordOrder()
    {
        QFETCH(QStringList, fileOrder);
        QFETCH(QStringList, wordOrder);
        // Forty null strings fill the grid, so the first word of fileOrder is the first bank line.
        QCOMPARE(word_market_layout::read(QStringList(40, QString()) + fileOrder).bank, wordOrder);
        QCOMPARE(word_order::sorted(wordOrder), wordOrder);
    }

    // The order is the program's own, the same on every system: each pair
    // in order, as the French collation of the Linux build gave it.
    void wordOrderPairs_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // fromUtf16 without a length stops at the terminating zero, so a pair cannot hold U+0000.
        const auto pair = [](const char *name, const char16_t *first, const char16_t *second) {
            QTest::newRow(name) << QString::fromUtf16(first) << QString::fromUtf16(second);
        };
        pair("no accent first", u"cote", u"coté");
        // The first accent difference is on the o, where coté is bare. Comparing accents from the
        // end of the word would give the reverse order.
        pair("accents from the start of the word", u"coté", u"côte");
        pair("two accents last", u"côte", u"côté");
        // All letters are compared before any accent: côté has run out of letters where cotes
        // still has its s.
        pair("letters before accents", u"côté", u"cotes");
        pair("accents before case", u"Cote", u"coté");
        pair("lower case first", u"été", u"Été");
        pair("case from the start of the word", u"étÉ", u"Été");
        pair("acute, grave, circumflex", u"pécher", u"pècher");
        pair("grave before circumflex", u"pècher", u"pêcher");
        pair("cedilla", u"ca", u"ça");
        pair("œ is o e", u"oeuf", u"œuf");
        pair("œ after its accented letters", u"oé", u"œ");
        pair("œ before what follows oe", u"œuvre", u"ofre");
        pair("æ is a e", u"aegis", u"ægis");
        pair("ß is s s", u"ss", u"ß");
        pair("ß before what follows ss", u"ßa", u"ssb");
        // Case separates ss from SS, yet ß comes after both, so its difference from ss must
        // outweigh case.
        pair("capitals before ß", u"SS", u"ß");
        pair("ÿ after y", u"y", u"ÿ");
        pair("ø is o marked", u"øa", u"ob");
        pair("ð is d marked", u"ðb", u"dc");
        pair("ƒ after f", u"fz", u"ƒa");
        pair("þ after z", u"zz", u"þ");
        pair("digits before letters", u"9", u"a");
        // Digits are compared as characters, not as a number: 1 precedes 9 whatever follows.
        pair("digits one by one", u"10", u"9");
        pair("superscript after its digit", u"1", u"¹");
        pair("blank before punctuation", u"a b", u"a-b");
        pair("punctuation before letters", u"a-b", u"ab");
        pair("apostrophe before letters", u"l'eau", u"leau");
        pair("straight apostrophe first", u"l'eau", u"l’eau");
        pair("guillemets after quotes", u"\"a", u"«a");
        pair("symbols before digits", u"€", u"0");
        pair("ellipsis is three points", u"...", u"…");
        pair("middle point marks the l", u"la", u"l·a");
        pair("empty word first", u"", u"a");
        pair("tab before a line feed", u"a\tb", u"a\nb");
        pair("a line feed inside a word before a blank", u"a\nb", u"a b");
    }
    void wordOrderPairs()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // Asking both ways catches a comparison that answers true for everything, and sorted gets
        // the pair reversed so that it has to move something.
        QVERIFY(word_order::before(first, second));
        QVERIFY(!word_order::before(second, first));
        QCOMPARE(word_order::sorted({second, first}), (QStringList{first, second}));
    }

    // However many words: the order of their keys. A large bank is sorted
    // on the start of the keys first, where most words tie: equal words,
    // the same letters with other accents or case or ignored characters,
    // long words alike in their first letters, letters of no code page.
    void largeBankInTheOrderOfItsKeys()
    {
        const QStringList pieces = {u"an"_s,    u"An"_s, u"ân"_qs, u"œu"_qs,  u"oe"_s, u"ß"_qs,      u"ss"_s,
                                    u"l·l"_qs,  u"ll"_s, u"é"_qs,  u"e"_s,    u"E"_s,  u"\u00AD"_qs, u"\u00A0"_qs,
                                    u" "_s,     u"…"_qs, u"..."_s, u"-"_s,    u"1"_s,  u"¹"_qs,      u"tion"_s,
                                    u"nelle"_s, u"α"_qs, u"Ж"_qs,  u"\x01"_qs};
        // The fixed seed gives the same 5000 words on each run, so a failure can be repeated.
        QRandomGenerator random(1789);
        QStringList words;
        for (int n = 0; n < 5000; ++n) {
            QString word;
            // bounded(7) gives 0 to 6 pieces. Some words are therefore empty, and short ones recur
            // often, which supplies the ties.
            for (int piece = 0, count = int(random.bounded(7)); piece < count; ++piece)
                word += pieces[random.bounded(int(pieces.size()))];
            words += word;
        }
        QStringList expected = words;
        // The reference result uses before alone. sorted may take a faster way but has to end in
        // the same order.
        std::stable_sort(expected.begin(), expected.end(), word_order::before);
        QCOMPARE(word_order::sorted(words), expected);
    }

    void ignoredCharactersLeaveEqualWordsApartByCodePoint()
    {
        // A soft hyphen counts for nothing but the tie.
        QVERIFY(word_order::before(u"ab"_s, u"a\u00ADb"_qs));
        // By code point U+00AD comes after c and the order would be reversed; it holds only
        // because the hyphen is skipped and b is compared with c.
        QVERIFY(word_order::before(u"a\u00ADb"_qs, u"ac"_s));
        QVERIFY(!word_order::before(u"pan"_s, u"pan"_s));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below, after the
// class.
QTEST_APPLESS_MAIN(WordMarketLayoutTest)
#include "word_market_layout_test.moc"
