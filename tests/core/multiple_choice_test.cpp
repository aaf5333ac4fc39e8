/*
 * Checks a multiple-choice exercise in three forms: its list of 50 text lines, the bytes of its
 * exercise file and its HTML page. The file tests send the lines from the layout's write through
 * the file writer and reader and back into the layout's read, so an error at any of these steps
 * shows as a changed field. The page tests build a page from an exercise, turn it into bytes and
 * look for exact fragments or compare the whole. The slots share no state, and each slot ending in
 * _data supplies the rows for the slot of the same name.
 */
#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/exercises/multiple_choice/MultipleChoiceLayout.h"
#include "core/exercises/multiple_choice/MultipleChoicePage.h"
#include "core/fileio/FileIo.h"
#include "core/page/PageText.h"
#include "core/text/Cp1252.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Line n holds the text n, so a field read from these lines tells which 1-based line it came from.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines += QString::number(n);
    return lines;
}

// Fills the first and the last row and leaves the eight between them empty, so a wrong offset
// shows at either end. The last row carries an apostrophe, double quotes and markup.
MultipleChoiceExercise sample()
{
    MultipleChoiceExercise e;
    e.questions[0] = {u"Capitale de la France ?"_qs, u"Paris"_s, {u"Rome"_s, u"Paris"_s, u"Berne"_s}};
    e.questions[9] = {u"Dix"_s, u"l'eau"_s, {u"l'eau"_s, u"\"vin\""_s, u"<b>lait</b>"_s}};
    return e;
}

// Decodes the page bytes as Windows-1252, so the searches below see what a reader using that code
// page would see.
QString pageText(const MultipleChoiceExercise &e)
{
    return cp1252::decode(page::toBytes(multiple_choice_page::build(e)));
}

} // namespace

class MultipleChoiceTest : public QObject
{
    Q_OBJECT
private slots:
    void emptyExerciseIsFiftyEmptyLines()
    {
        // Ten questions of five lines each make 50 lines. An empty line is just its CR LF, two
        // bytes, hence 100 bytes.
        const QByteArray bytes = ExerciseFileWriter::toBytes(multiple_choice_layout::write({}));
        QCOMPARE(bytes.size(), 100);
        QCOMPARE(bytes, QByteArray("\r\n").repeated(50));
    }

    void layoutRoundTrips()
    {
        const MultipleChoiceExercise e = sample();
        const QStringList lines = multiple_choice_layout::write(e);
        QCOMPARE(lines.size(), 50);
        QCOMPARE(lines.mid(0, 5),
                 (QStringList{u"Capitale de la France ?"_qs, u"Paris"_s, u"Rome"_s, u"Paris"_s, u"Berne"_s}));
        // Question index 9 starts at line index 9 * 5 = 45.
        QCOMPARE(lines[45], u"Dix"_s);
        QCOMPARE(multiple_choice_layout::read(ExerciseFileReader::linesOf(ExerciseFileWriter::toBytes(lines))), e);
    }

    void linesArePlacedByPosition()
    {
        // Three lines fill the question, the exact answer and the first choice. The fields past
        // the end of the list keep their default value, and no error is raised.
        const MultipleChoiceExercise shortFile = multiple_choice_layout::read(numberedLines(3));
        QCOMPARE(shortFile.questions[0].question, u"1"_s);
        QCOMPARE(shortFile.questions[0].exactAnswer, u"2"_s);
        QCOMPARE(shortFile.questions[0].choices[0], u"3"_s);
        QCOMPARE(shortFile.questions[0].choices[1], QString());
        QCOMPARE(shortFile.questions[1], MultipleChoiceQuestion{});

        const MultipleChoiceExercise longFile = multiple_choice_layout::read(numberedLines(60));
        QCOMPARE(longFile.questions[9].choices[2], u"50"_s);
        QCOMPARE(multiple_choice_layout::read({}), MultipleChoiceExercise{});
    }

    void embeddedCrLfShiftsLaterFields()
    {
        MultipleChoiceExercise e;
        // The break is written as it stands, so the reader finds the lines "a", "b", "r" where the
        // writer had two fields. Each later field then moves down by one line.
        e.questions[0].question = u"a\r\nb"_s;
        e.questions[0].exactAnswer = u"r"_s;
        const MultipleChoiceExercise back = multiple_choice_layout::read(
            ExerciseFileReader::linesOf(ExerciseFileWriter::toBytes(multiple_choice_layout::write(e))));
        QCOMPARE(back.questions[0].question, u"a"_s);
        QCOMPARE(back.questions[0].exactAnswer, u"b"_s);
        QCOMPARE(back.questions[0].choices[0], u"r"_s);
    }

    void pageOfTheFixtureByteForByte()
    {
        const QString fixture = QStringLiteral(LEXIMA_FIXTURES "/multiple_choice/capitales");
        const FileResult<QByteArray> exercise = fileio::readWholeFile(fixture + u".TLB"_s);
        const FileResult<QByteArray> expected = fileio::readWholeFile(fixture + u".HTML"_s);
        // Both reads must have succeeded before value() is used below.
        QVERIFY(exercise.ok() && expected.ok());
        const PageText page =
            multiple_choice_page::build(multiple_choice_layout::read(ExerciseFileReader::linesOf(exercise.value())));
        QCOMPARE(page::toBytes(page), expected.value());
    }

    void emptyExerciseGivesTenQuestions()
    {
        const QString page = pageText({});
        QCOMPARE(page.count(u"function valider"_s), 10);
        QVERIFY(page.contains(u"function valider10(latin)"_s));
        QVERIFY(page.contains(u"OnClick=\"valider10('')\""_s));
        QVERIFY(page.contains(u"<input type=\"hidden\"  name=\"q10\" value=\"\">"_s));
        // Ten questions of three choices give 30 radio buttons, even when the choices are empty.
        QCOMPARE(page.count(u"<input type=\"radio\" value=\"\" name=\"repetud"_s), 30);
    }

    void choiceValueEscapes_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("apostrophe") << u"l'eau"_s << u"value=\"l'eau\""_s << u"l'eau"_s;
        QTest::newRow("double quote") << u"\"vin\""_s << u"value=\"&quot;vin&quot;\""_s << u"\"vin\""_s;
        QTest::newRow("markup") << u"<b>lait</b>"_s << u"value=\"<b>lait</b>\""_s << u"<b>lait</b>"_s;
        // The typed ampersand becomes &amp; in the attribute, so the browser hands the script
        // l&#39;eau and not l'eau. The text beside the button stays unescaped.
        QTest::newRow("entity as typed") << u"l&#39;eau"_s << u"value=\"l&amp;#39;eau\""_s << u"l&#39;eau"_s;
        // A space, as in the exact answer the picked choice is compared with.
        QTest::newRow("lone LF") << u"a\nb"_s << u"value=\"a b\""_s << u"a b"_s;
    }
    void choiceValueEscapes()
    {
        QFETCH(QString, choice);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        MultipleChoiceExercise e;
        e.questions[9].choices[1] = choice;
        // The value is escaped, the text shown beside the button is the teacher's HTML.
        QVERIFY(pageText(e).contains(u"<br><input type=\"radio\" "_s + value
                                     + u" name=\"repetud10\"  "
                                       "onclick=\"changement10()\" onblur=\"nw10()\"><font face=\"verdana\">"_s
                                     + shown + u"</font>"_s));
    }

    void exactAnswerEscapes_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("call");
        QTest::newRow("apostrophe") << u"l'eau"_s << u"valider1('l\\'eau')"_s;
        // The text is escaped twice, first for the script string and then for the attribute. The
        // browser turns \&quot; into \", which the script reads as a plain double quote.
        QTest::newRow("double quote") << u"\"oui\""_s << u"valider1('\\&quot;oui\\&quot;')"_s;
        // Backslashes are doubled before the apostrophe gets its own: a\' becomes a\\\'. In the
        // other order the added backslash would be doubled too, and the apostrophe would end the
        // string.
        QTest::newRow("backslash first") << u"a\\'"_s << u"valider1('a\\\\\\'')"_s;
        // A line break the student could never type is a space.
        QTest::newRow("line breaks") << u"a\r\nb"_s << u"valider1('a b')"_s;
        QTest::newRow("lone LF") << u"a\nb"_s << u"valider1('a b')"_s;
        // The script reads \x3C as "<", so the answer keeps its value while the page source holds
        // no closing tag there.
        QTest::newRow("end of script") << u"</script>"_s << u"valider1('\\x3C/script>')"_s;
        QTest::newRow("comment and script start") << u"<!--<SCRIPT>"_s << u"valider1('\\x3C!--\\x3CSCRIPT>')"_s;
        QTest::newRow("entity as typed") << u"l&#39;eau"_s << u"valider1('l&amp;#39;eau')"_s;
        // The typed ampersand is escaped before quotes become &quot;, otherwise the ampersand of
        // that new entity would be escaped as well.
        QTest::newRow("ampersand before quote") << u"&quot;\""_s << u"valider1('&amp;quot;\\&quot;')"_s;
    }
    void exactAnswerEscapes()
    {
        QFETCH(QString, answer);
        QFETCH(QString, call);
        MultipleChoiceExercise e;
        e.questions[0].exactAnswer = answer;
        QVERIFY2(pageText(e).contains(u"OnClick=\""_s + call + u"\""_s), qPrintable(call));
    }

    void pageEndsWithFooterPart()
    {
        const QByteArray bytes = page::toBytes(multiple_choice_page::build({}));
        QVERIFY(bytes.contains("<input type=\"hidden\"  name=\"q10\" value=\"\">\r\n</FORM></center><br>\r\n"
                               "<p><p>&nbsp;<TABLE align=center border=0 cellPadding=0 cellSpacing=0 "));
        // The bytes E8 and E0 are "è" and "à" in Windows-1252; in UTF-8 each letter would take two
        // bytes.
        QVERIFY(bytes.endsWith("</span> <br><span style=\"font-size: 9pt\">Derni\xE8re mise \xE0 jour : 22/05/2002 "
                               "</span></TD><TD align=right vAlign=top>&nbsp;&nbsp; </TD></TR></TBODY>"
                               "</TABLE></body></html>\r\n"));
        QCOMPARE(bytes.count("\r\n<p><p>&nbsp;"), 1);
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!bytes.contains("charset"));
    }
};

QTEST_APPLESS_MAIN(MultipleChoiceTest)
#include "multiple_choice_test.moc"
