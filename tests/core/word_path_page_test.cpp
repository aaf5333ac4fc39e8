#include "core/conversion/PageConversion.h"
#include "core/exercises/ExerciseKind.h"
#include "core/exercises/word_path/WordPathPage.h"
#include "core/text/Cp1252.h"
#include "core/page/PageFrame.h"

#include <QFile>
#include <QTest>

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(LEXIMA_FIXTURES "/word_path/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text between two markers of the page's head.
QString between(const QString &text, const QString &from, const QString &to)
{
    const qsizetype start = text.indexOf(from);
    const qsizetype end = text.indexOf(to, start);
    if (start < 0 || end < 0)
        return QStringLiteral("(absent)");
    return text.mid(start + from.size(), end - start - from.size());
}

QString ttTable(const QString &head)
{
    return between(head, "function tt(y){lettres= new Array();", "\r\nvar v=0;");
}

QString verifTable(const QString &head)
{
    return between(head, "function verif(){lettres= new Array();", "\r\nvar x=0;var i=0;");
}

QString pageText(const WordPathExercise &e)
{
    return cp1252::decode(page::toBytes(word_path_page::build(e)));
}

// A clue text as the page shows it.
QString horizontalCluesShown(const QString &clues)
{
    WordPathExercise e;
    e.setHorizontalClues(clues);
    return between(pageText(e), "<u><font color=blue>Horizontalement</font></u><br>",
                   "\r\n</td><td> &nbsp;&nbsp;&nbsp;&nbsp;</td><td valign=top><u><font color=blue>Verticalement");
}

} // namespace

class WordPathPageTest : public QObject
{
    Q_OBJECT
private slots:
    void converterPageOfFixture()
    {
        const QString path = QStringLiteral(LEXIMA_FIXTURES "/word_path/maison.TLC");
        QVERIFY(exerciseKindForPath("a/b/mots.tlc"));
        const conversion::Result result = conversion::pageForExerciseFile(path);
        QVERIFY2(result.ok(), qPrintable(result.error()));
        const QByteArray bytes = page::toBytes(result.value());
        const QByteArray expected = fixture("maison_head_body.html");
        QVERIFY(!expected.isEmpty());
        QCOMPARE(bytes.left(expected.size()), expected);
        QCOMPARE(cp1252::decode(bytes.sliced(expected.size())), page::fixedFooter("29/05/2002") + page::kCrLf);
        QVERIFY(bytes.endsWith("</TBODY></TABLE></body></html>\r\n"));
    }

    void letterTableIsWrittenTwiceAlike()
    {
        WordPathExercise e;
        e.setCell(0, "M");
        e.setCell(57, "x");
        const QString head = pageText(e);
        const QString table = ttTable(head);
        QCOMPARE(verifTable(head), table);
        QCOMPARE(table.count("\r\nlettres["), 100);
        QVERIFY(table.startsWith("\r\nlettres[0]=\"M\";\r\nlettres[1]=\"\";"));
        QVERIFY(table.contains("\r\nlettres[56]=\"\";\r\nlettres[57]=\"x\";\r\nlettres[58]=\"\";"));
        QVERIFY(table.endsWith("\r\nlettres[99]=\"\";"));

        QString empty;
        for (int k = 0; k < 100; ++k)
            empty += QStringLiteral("\r\nlettres[%1]=\"\";").arg(k);
        QCOMPARE(ttTable(pageText({})), empty);
    }

    void cellTextIsEscapedForTheScript_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("entry");
        QTest::newRow("double quote") << "\"" << "lettres[3]=\"\\\"\";";
        QTest::newRow("backslash") << "\\" << "lettres[3]=\"\\\\\";";
        QTest::newRow("line feed from a file") << "\n" << "lettres[3]=\"\\n\";";
        QTest::newRow("apostrophe") << "'" << "lettres[3]=\"'\";";
        QTest::newRow("accented letter") << u"é"_qs << u"lettres[3]=\"é\";"_qs;
        QTest::newRow("angle bracket") << "<" << "lettres[3]=\"\\x3C\";";
    }
    void cellTextIsEscapedForTheScript()
    {
        QFETCH(QString, cell);
        QFETCH(QString, entry);
        WordPathExercise e;
        e.setCell(3, cell);
        const QString head = pageText(e);
        QCOMPARE(head.count("\r\n" + entry + "\r\n"), 2);
    }

    void clueConversion_data()
    {
        QTest::addColumn<QString>("clues");
        QTest::addColumn<QString>("html");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one line") << "A1 : On y habite." << "A1 : On y habite.";
        QTest::newRow("two lines") << "x\r\ny" << "x\r<br>\ny";
        QTest::newRow("final line break") << "x\r\n" << "x\r<br>\n";
        QTest::newRow("lone line feed") << "x\ny" << "x<br>\ny";
        QTest::newRow("lone carriage return") << "x\ry" << "x\ry";
        QTest::newRow("markup as typed") << "<i>nez</i> & \"yeux\"" << "<i>nez</i> & \"yeux\"";
    }
    void clueConversion()
    {
        QFETCH(QString, clues);
        QFETCH(QString, html);
        QCOMPARE(horizontalCluesShown(clues), html);
    }

    void cluesStandInTheirColumns()
    {
        WordPathExercise e;
        e.setHorizontalClues("x\r\ny");
        const QString body = pageText(e);
        QVERIFY(body.contains("<u><font color=blue>Horizontalement</font></u><br>x\r<br>\ny\r\n</td><td> "));
        QVERIFY(body.contains("<u><font color=blue>Verticalement</font></u><br>\r\n"
                              "<br></td></tr></table></form>\r\n<form name=\"resultat\" autocomplete=\"off\">"));
    }
};

QTEST_APPLESS_MAIN(WordPathPageTest)
#include "word_path_page_test.moc"
