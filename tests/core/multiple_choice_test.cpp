#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
#include "core/document/FileIo.h"
#include "core/exercises/multiple_choice/MultipleChoicePage.h"
#include "core/exercises/multiple_choice/TlbFormat.h"
#include "core/page/PageText.h"
#include "core/text/Cp1252.h"

#include <QTest>

namespace {

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines += QString::number(n);
    return lines;
}

MultipleChoiceExercise sample()
{
    MultipleChoiceExercise e;
    e.questions[0] = {u"Capitale de la France ?"_qs, "Paris", {"Rome", "Paris", "Berne"}};
    e.questions[9] = {"Dix", "l'eau", {"l'eau", "\"vin\"", "<b>lait</b>"}};
    return e;
}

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
        const QByteArray bytes = ExerciseFileWriter::toBytes(tlb::write({}));
        QCOMPARE(bytes.size(), 100);
        QCOMPARE(bytes, QByteArray("\r\n").repeated(50));
    }

    void layoutRoundTrips()
    {
        const MultipleChoiceExercise e = sample();
        const QStringList lines = tlb::write(e);
        QCOMPARE(lines.size(), 50);
        QCOMPARE(lines.mid(0, 5), (QStringList{u"Capitale de la France ?"_qs, "Paris", "Rome", "Paris", "Berne"}));
        QCOMPARE(lines[45], "Dix");
        QCOMPARE(tlb::read(ExerciseFileReader::linesOf(ExerciseFileWriter::toBytes(lines))), e);
    }

    void linesArePlacedByPosition()
    {
        const MultipleChoiceExercise shortFile = tlb::read(numberedLines(3));
        QCOMPARE(shortFile.questions[0].question, "1");
        QCOMPARE(shortFile.questions[0].exactAnswer, "2");
        QCOMPARE(shortFile.questions[0].choices[0], "3");
        QCOMPARE(shortFile.questions[0].choices[1], QString());
        QCOMPARE(shortFile.questions[1], MultipleChoiceQuestion{});

        const MultipleChoiceExercise longFile = tlb::read(numberedLines(60));
        QCOMPARE(longFile.questions[9].choices[2], "50");
        QCOMPARE(tlb::read({}), MultipleChoiceExercise{});
    }

    void embeddedCrLfShiftsLaterFields()
    {
        MultipleChoiceExercise e;
        e.questions[0].question = "a\r\nb";
        e.questions[0].exactAnswer = "r";
        const MultipleChoiceExercise back =
            tlb::read(ExerciseFileReader::linesOf(ExerciseFileWriter::toBytes(tlb::write(e))));
        QCOMPARE(back.questions[0].question, "a");
        QCOMPARE(back.questions[0].exactAnswer, "b");
        QCOMPARE(back.questions[0].choices[0], "r");
    }

    void pageOfTheFixtureByteForByte()
    {
        const QString fixture = QStringLiteral(LEXIMA_FIXTURES "/multiple_choice/capitales");
        const FileResult<QByteArray> exercise = fileio::readWholeFile(fixture + ".TLB");
        const FileResult<QByteArray> expected = fileio::readWholeFile(fixture + ".HTML");
        QVERIFY(exercise.ok() && expected.ok());
        const PageText page = multiple_choice_page::build(tlb::read(ExerciseFileReader::linesOf(exercise.value())));
        QCOMPARE(page::toBytes(page), expected.value());
    }

    void emptyExerciseGivesTenQuestions()
    {
        const QString page = pageText({});
        QCOMPARE(page.count("function valider"), 10);
        QVERIFY(page.contains("function valider10(latin)"));
        QVERIFY(page.contains("OnClick=\"valider10('')\""));
        QVERIFY(page.contains("<input type=\"hidden\"  name=\"q10\" value=\"\">"));
        QCOMPARE(page.count("<input type=\"radio\" value=\"\" name=\"repetud"), 30);
    }

    void choiceValueEscapes_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("value");
        QTest::newRow("apostrophe") << "l'eau" << "value=\"l'eau\"";
        QTest::newRow("double quote") << "\"vin\"" << "value=\"&quot;vin&quot;\"";
        QTest::newRow("markup") << "<b>lait</b>" << "value=\"<b>lait</b>\"";
        QTest::newRow("entity as typed") << "l&#39;eau" << "value=\"l&amp;#39;eau\"";
    }
    void choiceValueEscapes()
    {
        QFETCH(QString, choice);
        QFETCH(QString, value);
        MultipleChoiceExercise e;
        e.questions[9].choices[1] = choice;
        // The value is escaped, the text shown beside the button is the teacher's HTML.
        QVERIFY(pageText(e).contains("<br><input type=\"radio\" " + value + " name=\"repetud10\"  "
                                     "onclick=\"changement10()\" onblur=\"nw10()\"><font face=\"verdana\">"
                                     + choice + "</font>"));
    }

    void exactAnswerEscapes_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("call");
        QTest::newRow("apostrophe") << "l'eau" << "valider1('l\\'eau')";
        QTest::newRow("double quote") << "\"oui\"" << "valider1('\\&quot;oui\\&quot;')";
        QTest::newRow("backslash first") << "a\\'" << "valider1('a\\\\\\'')";
        QTest::newRow("line breaks") << "a\r\nb" << "valider1('a\\r\\nb')";
        QTest::newRow("end of script") << "</script>" << "valider1('\\x3C/script>')";
        QTest::newRow("comment and script start") << "<!--<SCRIPT>" << "valider1('\\x3C!--\\x3CSCRIPT>')";
        QTest::newRow("entity as typed") << "l&#39;eau" << "valider1('l&amp;#39;eau')";
        QTest::newRow("ampersand before quote") << "&quot;\"" << "valider1('&amp;quot;\\&quot;')";
    }
    void exactAnswerEscapes()
    {
        QFETCH(QString, answer);
        QFETCH(QString, call);
        MultipleChoiceExercise e;
        e.questions[0].exactAnswer = answer;
        QVERIFY2(pageText(e).contains("OnClick=\"" + call + "\""), qPrintable(call));
    }

    void pageEndsWithFooterPart()
    {
        const QByteArray bytes = page::toBytes(multiple_choice_page::build({}));
        QVERIFY(bytes.contains("<input type=\"hidden\"  name=\"q10\" value=\"\">\r\n</FORM></center><br>\r\n"
                               "<p><p>&nbsp;<TABLE align=center border=0 cellPadding=0 cellSpacing=0 "));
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
