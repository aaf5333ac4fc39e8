// A spreadsheet's text read back cell for cell, and written so that a
// spreadsheet reads the same cells.
#include "core/table/DelimitedText.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Rows = QList<QStringList>;

class DelimitedTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds a text, the separator to split it by, and the rows of cells expected back.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("LibreOffice copy")
            << u"a\tb\nc\td\n"_s << QChar(u'\t') << Rows{{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}};
        // Rows keep their own length: two tabs make three cells, one tab makes two, and nothing is
        // padded to the widest row.
        QTest::newRow("Excel copy, CR LF, empty cells")
            << u"a\t\t\r\n\tb\r\n"_s << QChar(u'\t') << Rows{{u"a"_s, u""_s, u""_s}, {u""_s, u"b"_s}};
        QTest::newRow("no final line break") << u"a;b"_s << QChar(u';') << Rows{{u"a"_s, u"b"_s}};
        QTest::newRow("lone CR") << u"a\rb"_s << QChar(u',') << Rows{{u"a"_s}, {u"b"_s}};
        // An empty line counts as one empty cell, not as a row without cells; only an empty text
        // gives no rows at all.
        QTest::newRow("empty line is an empty row")
            << u"a\n\nb\n"_s << QChar(u',') << Rows{{u"a"_s}, {u""_s}, {u"b"_s}};
        // Inside quotes the separator and the CR LF belong to the cell, unchanged, and a doubled
        // quote stands for one.
        QTest::newRow("quoted separator, quote and line break")
            << u"\"a,b\",\"say \"\"hi\"\"\",\"x\r\ny\"\n"_s << QChar(u',')
            << Rows{{u"a,b"_s, u"say \"hi\""_s, u"x\r\ny"_s}};
        // A quote opens a quoted cell only at the cell's start; after other characters it is kept
        // as typed.
        QTest::newRow("quote inside a cell is kept") << u"l'\"ami\"\n"_s << QChar(u';') << Rows{{u"l'\"ami\""_s}};
        QTest::newRow("nothing") << QString() << QChar(u'\t') << Rows{};
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(Rows, rows);
        QCOMPARE(delimited_text::parse(text, separator), rows);
    }

    void guessSeparator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        // Two semicolons against one comma inside a cell.
        QTest::newRow("French CSV") << u"Question;Réponse, exacte;Choix\n"_s << QChar(u';');
        QTest::newRow("English CSV") << u"a,b,c\n"_s << QChar(u',');
        // One tab and one semicolon: the tab wins.
        QTest::newRow("TSV") << u"a\tb;c\n"_s << QChar(u'\t');
        // Outside the quotes there is one comma and no semicolon.
        QTest::newRow("quoted separators do not count") << u"\"a;b;c\",d\n"_s << QChar(u',');
        // With no candidate in the text the answer falls back to the tab.
        QTest::newRow("one column") << u"a\n"_s << QChar(u'\t');
    }
    void guessSeparator()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QCOMPARE(delimited_text::guessSeparator(text), separator);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("\xC3\xA9t\xC3\xA9") << u"été"_s;
        QTest::newRow("UTF-8, BOM left out") << QByteArray("\xEF\xBB\xBF\xC3\xA9") << u"é"_s;
        // Byte E9 followed by "t" is not valid UTF-8, so the bytes are read as Windows-1252, where
        // 80 is the euro sign.
        QTest::newRow("Windows-1252") << QByteArray("\xE9t\xE9 \x80") << u"été €"_s;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(delimited_text::decode(bytes), text);
    }

    void writtenRowsReadBackTheSame()
    {
        // Holds what needs quoting (a tab, quotes, a line break), an empty last cell that must
        // survive as a trailing tab, and rows of four cells and one.
        const Rows rows{{u"a\tb"_s, u"say \"hi\""_s, u"x\r\ny"_s, u""_s}, {u"plain"_s}};
        QCOMPARE(delimited_text::parse(delimited_text::write(rows), u'\t'), rows);
        // Pins the exact output: tabs between cells, no quotes where none are needed, and CR LF
        // after the last row too.
        QCOMPARE(delimited_text::write({{u"a"_s, u"b"_s}}), u"a\tb\r\n"_s);
    }
};

QTEST_APPLESS_MAIN(DelimitedTextTest)
#include "table_delimited_text_test.moc"
