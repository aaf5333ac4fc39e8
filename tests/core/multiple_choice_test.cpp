#include "core/document/ExerciseFileReader.h"
#include "core/document/ExerciseFileWriter.h"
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

    void pageStartAndScriptJoins()
    {
        const QString page = pageText(sample());
        QVERIFY(page.startsWith("<HTML><head><title>EXERCICES TAVRONA LEXIMA</title>\r\n\r\n"
                                "<SCRIPT LANGUAGE=JAVASCRIPT><!--\r\n\r\n"
                                "var stot=0; var total=0;\r\n\r\nvar k1=0;\r\nvar k;\r\nvar i1=9;\r\n"));
        QVERIFY(page.contains("document.rep.q1.value=valeur1;}}\r\n\r\nvar k2=0;\r\n"));
        QVERIFY(page.contains("document.rep.q10.value=valeur10;}}\r\n//--></SCRIPT></head>\r\n\r\n"
                              "<BODY bgcolor=\"#FFFFD7\" LINK=\"blue\" VLINK=\"blue\">\r\n"
                              "<center><table cellspacing=\"3\" cellpadding=\"5\"  width=\"90%\">\r\n"));
        QVERIFY(page.contains("<font color=red size=+1> Exercices : Choix multiple</font><p>\r\n"
                              "</td></tr></table></center><hr><p>\r\n"
                              "<FORM name=\"voca\" autocomplete=\"off\"><TABLE border width=\"70%\" bgcolor=\"F3F0B9\">\r\n"
                              "<tr><th> Questions </th>"));
    }

    void questionScriptBlock()
    {
        const QString expected =
            "\r\n\r\nvar k10=0;\r\nvar k;\r\nvar i10=9;\r\nvar valeur10;\r\n"
            "function valider10(latin){\r\n"
            "if (k10==0){\r\n"
            "if(document.voca.repetud10[0].checked == 1){i10=0;}\r\n"
            "if(document.voca.repetud10[1].checked == 1){i10=1;}\r\n"
            "if(document.voca.repetud10[2].checked == 1){i10=2;}\r\n"
            "if(i10==9){alert(\"choisissez une solution.\"); k10--;}else{\r\n"
            "document.voca.nom10.value = latin;\r\n"
            "if(document.voca.repetud10[i10].value == latin){\r\n"
            "document.voca.app10.value=\"Bravo\";\r\n"
            "document.voca.point10.value=\"5/5\";\r\n"
            "stot=stot+5; total=total+5; document.voca.result.value= stot+'/'+total;}\r\n"
            "else{document.voca.app10.value=\"!Aie!\";\r\n"
            "document.voca.point10.value=\"0/5\";\r\n"
            "total=total+5;document.voca.result.value= stot+'/'+total;}}}k10++;}\r\n\r\n"
            "function changement10(){if (k10>0){\r\n"
            "document.voca.repetud10[i10].checked=1;}}\r\n\r\n"
            "function nw10(){if (k10==0){\r\n"
            "if(document.voca.repetud10[0].checked == 1){i10=0;}\r\n"
            "if(document.voca.repetud10[1].checked == 1){i10=1;}\r\n"
            "if(document.voca.repetud10[2].checked == 1){i10=2;}\r\n"
            "if (i10==9){return;}\r\n"
            "valeur10=document.voca.repetud10[i10].value;\r\n"
            "document.voca.repetud10[i10].value=valeur10;\r\n"
            "document.rep.q10.value=valeur10;}}";
        QVERIFY(pageText({}).contains(expected));
    }

    void questionRowEscapesOnlyWhereScriptOrAttributeNeedIt()
    {
        const QString expected =
            "\r\n<TR><td><font color=\"blue\" face=\"verdana\"> Dix&nbsp;</font></td>"
            "\r\n<td><input type=\"radio\" value=\"l'eau\" name=\"repetud10\"  onclick=\"changement10()\" "
            "onblur=\"nw10()\"><font face=\"verdana\">l'eau</font>"
            "\r\n<br><input type=\"radio\" value=\"&quot;vin&quot;\" name=\"repetud10\"  onclick=\"changement10()\" "
            "onblur=\"nw10()\"><font face=\"verdana\">\"vin\"</font>"
            "\r\n<br><input type=\"radio\" value=\"<b>lait</b>\" name=\"repetud10\"  onclick=\"changement10()\" "
            "onblur=\"nw10()\"><font face=\"verdana\"><b>lait</b></font>"
            "\r\n</td><td><input type =\"button\" value=\"Valider\" OnClick=\"valider10('l\\'eau')\"></td>"
            "\r\n<td><input type=\"text\" SIZE=20 name=\"nom10\" value=\"\"></td>"
            "\r\n<td><input type=\"text\" size=8 name=\"app10\" value=\"\"></td>"
            "\r\n<td><input type=\"text\" size=10 name=\"point10\" value=\"\"></td></tr>"
            "\r\n<tr><td colspan=5 align=right><font face=\"verdana\"> Résultat final :</font> </td>"
            "\r\n<td><input type=\"text\" size=10 name=\"result\" value=\"\"></td></tr>"
            "\r\n</TABLE><p><center></FORM>"
            "\r\n<FORM name=\"rep\" autocomplete=\"off\">"
            "\r\n<input type=\"hidden\"  name=\"q1\" value=\"\">";
        QVERIFY(pageText(sample()).contains(expected));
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
        const PageText parts = multiple_choice_page::build({});
        QCOMPARE(parts.size(), 2);
        QVERIFY(parts[0].endsWith("<input type=\"hidden\"  name=\"q10\" value=\"\">\r\n</FORM></center><br>"));
        QVERIFY(parts[1].startsWith("<p><p>&nbsp;<TABLE align=center border=0 cellPadding=0 cellSpacing=0 "
                                    "width=\"97%\"><TBODY><TR><TD colSpan=2 align=left><hr width=450></TD></TR>"
                                    "<TR><TD vAlign=top><span style=\"font-size: 9pt\"><b><a href=\""));
        QVERIFY(parts[1].endsWith(u"</span> <br><span style=\"font-size: 9pt\">Dernière mise à jour : 22/05/2002 "
                                  "</span></TD><TD align=right vAlign=top>&nbsp;&nbsp; </TD></TR></TBODY>"
                                  "</TABLE></body></html>"_qs));
        const QByteArray bytes = page::toBytes(parts);
        QVERIFY(bytes.endsWith("</body></html>\r\n"));
        QVERIFY(bytes.contains("</FORM></center><br>\r\n<p><p>&nbsp;"));
        QVERIFY(bytes.contains("Derni\xE8re mise \xE0 jour"));
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!bytes.contains("charset"));
    }
};

QTEST_APPLESS_MAIN(MultipleChoiceTest)
#include "multiple_choice_test.moc"
