/*
 * Checks the conversion between Windows-1252 bytes and text in both directions, and the function
 * that puts a text on one line. One byte always stands for one character, so lengths and positions
 * must match on both sides. Short inputs fix the values of single characters; long ones check that
 * a character comes out the same wherever it falls in a block.
 */
#include "core/text/Cp1252.h"
#include "core/text/SingleLine.h"

#include <QTest>

using namespace Qt::StringLiterals;

class Cp1252Test : public QObject
{
    Q_OBJECT
private slots:
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = cp1252::decode(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(cp1252::encode(text), all);
    }

    // Every byte at every place of the blocks and of the eight bytes read
    // at a time, neighbours of every kind, a short last block.
    void everyByteInEveryPlaceDecodesAsAlone()
    {
        QByteArray bytes;
        // 37 is odd, so n * 37 % 256 takes each byte value once in 256 steps: 0, 37, 74 and so on.
        // The length of 1001 is 125 times eight plus one, which leaves a byte over at the end.
        for (int n = 0; n < 1001; ++n)
            bytes.append(char(n * 37 % 256));
        const QString text = cp1252::decode(bytes);
        QCOMPARE(text.size(), bytes.size());
        // Decoding a byte alone gives the reference, so this compares the long path with the short
        // one.
        for (qsizetype n = 0; n < bytes.size(); ++n)
            QCOMPARE(text[n], cp1252::decode(bytes.sliced(n, 1)).front());
        QCOMPARE(cp1252::encode(text), bytes);
    }

    void highBytes_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("codePoint");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        // The code page leaves 81, 8D, 8F, 90 and 9D undefined. They pass as the code point of the
        // same value, which keeps the round trip free of loss, and they count as representable.
        QTest::newRow("undefined 81") << 0x81 << 0x81;
        QTest::newRow("ellipsis") << 0x85 << 0x2026;
        QTest::newRow("oe ligature") << 0x8C << 0x152;
        QTest::newRow("undefined 8D") << 0x8D << 0x8D;
        QTest::newRow("undefined 8F") << 0x8F << 0x8F;
        QTest::newRow("undefined 90") << 0x90 << 0x90;
        QTest::newRow("right quote") << 0x92 << 0x2019;
        QTest::newRow("undefined 9D") << 0x9D << 0x9D;
        QTest::newRow("small oe") << 0x9C << 0x153;
        QTest::newRow("Y diaeresis") << 0x9F << 0x178;
        QTest::newRow("e acute") << 0xE9 << 0xE9;
    }
    void highBytes()
    {
        QFETCH(int, byte);
        QFETCH(int, codePoint);
        const QString text = cp1252::decode(QByteArray(1, char(byte)));
        QCOMPARE(int(text.at(0).unicode()), codePoint);
        QCOMPARE(cp1252::encode(text), QByteArray(1, char(byte)));
        QVERIFY(cp1252::isRepresentable(text.at(0)));
    }

    void charactersOutsideAreFound()
    {
        QVERIFY(!cp1252::isRepresentable(QChar(0x0100)));
        // The first one in text order is returned: é and € pass, and Ā comes before Ω. A null
        // character means that none was found.
        QCOMPARE(cp1252::firstUnrepresentable(u"é€ĀΩ"), QChar(0x0100));
        QVERIFY(cp1252::firstUnrepresentable(u"œuvre à 5 €").isNull());
        // One question mark takes the place of the character, so the length does not change.
        QCOMPARE(cp1252::encode(u"aΩb"), QByteArray("a?b"));
    }

    // Long texts go through in blocks: characters at a block's edges, in
    // the short last block, or alone in a block of plain letters.
    void longTextsKeepEveryCharacterInItsPlace_data()
    {
        QTest::addColumn<int>("position");
        // 63 and 64 lie on either side of the first block's edge, and 640 starts the eleventh
        // block of 64. A text of 1000 leaves 40 characters after fifteen blocks, where 998 and 999
        // fall.
        for (const int position : {0, 63, 64, 127, 640, 998, 999})
            QTest::addRow("at %d", position) << position;
    }
    void longTextsKeepEveryCharacterInItsPlace()
    {
        QFETCH(int, position);
        // U+2122 is in the code page and its neighbour U+2123 is not, so a test by range alone
        // would fail here.
        const QList<std::pair<char16_t, char>> cases = {
            {0x2019, char(0x92)}, {0x81, char(0x81)}, {0xE9, char(0xE9)}, {0x0100, '?'},
            {0x2122, char(0x99)}, {0x2123, '?'},      {0xFFFF, '?'},
        };
        for (const auto &[codePoint, byte] : cases) {
            QString text(1000, QLatin1Char('a'));
            text[position] = QChar(codePoint);
            QByteArray bytes(1000, 'a');
            bytes[position] = byte;
            QCOMPARE(cp1252::encode(text), bytes);
            // A question mark cannot be turned back into the character it replaced, so only the
            // others are decoded again.
            if (byte != '?')
                QCOMPARE(cp1252::decode(bytes), text);
        }
    }

    void lineBreaksBecomeOneSpace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CR LF") << u"a\r\nb"_s << u"a b"_s;
        QTest::newRow("lone CR") << u"a\rb"_s << u"a b"_s;
        QTest::newRow("lone LF") << u"a\nb"_s << u"a b"_s;
        // Each CR LF is one break and gives one space, but breaks in a row are not merged: two
        // give two spaces.
        QTest::newRow("two CR LF") << u"a\r\n\r\nb"_s << u"a  b"_s;
        QTest::newRow("paragraph separator") << QString(u"a"_s) + QChar::ParagraphSeparator + u"b"_s << u"a b"_s;
        QTest::newRow("none") << u"l'eau"_s << u"l'eau"_s;
    }
    void lineBreaksBecomeOneSpace()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(toSingleLine(text), expected);
    }
};

QTEST_APPLESS_MAIN(Cp1252Test)
#include "text_cp1252_test.moc"
