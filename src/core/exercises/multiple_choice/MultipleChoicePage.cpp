/*
 * Writes the classic multiple-choice page: a script with one set of functions per question, a
 * table of questions with radio buttons, and a second form of hidden fields. The build functions
 * put every field on a single line, then hand the exercise to write(), a template that serves both
 * QString and byte fields. Script and markup are produced separately and meet only through names
 * ending in the question number, such as repetud3, nom3, app3 and point3, so a name changed on one
 * side must change on the other.
 */
#include "core/exercises/multiple_choice/MultipleChoicePage.h"

#include "core/page/Escapes.h"
#include "core/page/PageFrame.h"
#include "core/text/SingleLine.h"

namespace multiple_choice_page {
namespace {

using page::kCrLf;

// The three lines that find which radio button of question i is checked.
QString readCheckedChoice(const QString &i)
{
    // Radio buttons sharing a name form an array in the page, indexed from 0 in the order the row
    // writes them. Question 3 gives "if(document.voca.repetud3[0].checked == 1){i3=0;}", then the
    // same for 1 and 2.
    QString lines;
    for (int choice = 0; choice < 3; ++choice) {
        lines += QStringLiteral("if(document.voca.repetud%1[%2].checked == 1){i%1=%2;}").arg(i).arg(choice) + kCrLf;
    }
    return lines;
}

// For question N, iN is the index of the checked choice, with 9 for none, and kN counts
// validations. validerN() scores only while kN is 0. With nothing checked it lowers kN to -1 and
// the closing kN++ brings it back to 0, so the student may try again; after a scored answer kN is
// 1 or more and later clicks score nothing. changementN() then checks the recorded button again,
// which keeps a validated answer from being changed. nwN() copies the choice into the hidden form
// until that point.
QString questionScript(const QString &i)
{
    return kCrLf + kCrLf + QStringLiteral("var k%1=0;").arg(i) + kCrLf + QStringLiteral("var k;") + kCrLf
           + QStringLiteral("var i%1=9;").arg(i) + kCrLf + QStringLiteral("var valeur%1;").arg(i) + kCrLf
           + QStringLiteral("function valider%1(latin){").arg(i) + kCrLf + QStringLiteral("if (k%1==0){").arg(i) + kCrLf
           + readCheckedChoice(i)
           + QStringLiteral("if(i%1==9){alert(\"choisissez une solution.\"); k%1--;}else{").arg(i) + kCrLf
           + QStringLiteral("document.voca.nom%1.value = latin;").arg(i) + kCrLf
           + QStringLiteral("if(document.voca.repetud%1[i%1].value == latin){").arg(i) + kCrLf
           + QStringLiteral("document.voca.app%1.value=\"Bravo\";").arg(i) + kCrLf
           + QStringLiteral("document.voca.point%1.value=\"5/5\";").arg(i) + kCrLf
           + QStringLiteral("stot=stot+5; total=total+5; document.voca.result.value= stot+'/'+total;}") + kCrLf
           + QStringLiteral("else{document.voca.app%1.value=\"!Aie!\";").arg(i) + kCrLf
           + QStringLiteral("document.voca.point%1.value=\"0/5\";").arg(i) + kCrLf
           + QStringLiteral("total=total+5;document.voca.result.value= stot+'/'+total;}}}k%1++;}").arg(i) + kCrLf
           + kCrLf + QStringLiteral("function changement%1(){if (k%1>0){").arg(i) + kCrLf
           + QStringLiteral("document.voca.repetud%1[i%1].checked=1;}}").arg(i) + kCrLf + kCrLf
           + QStringLiteral("function nw%1(){if (k%1==0){").arg(i) + kCrLf
           + readCheckedChoice(i)
           // Leaving a radio button while none is checked records nothing.
           + QStringLiteral("if (i%1==9){return;}").arg(i) + kCrLf
           + QStringLiteral("valeur%1=document.voca.repetud%1[i%1].value;").arg(i) + kCrLf
           + QStringLiteral("document.voca.repetud%1[i%1].value=valeur%1;").arg(i) + kCrLf
           + QStringLiteral("document.rep.q%1.value=valeur%1;}}").arg(i);
}

// Text: a QString or a page::LongText.
template <typename Text>
void writeChoice(page::PageSink &sink, const char *before, const Text &choice, const QString &i)
{
    // The choice is written twice: escaped as the button's value, which the script compares, and
    // as it stands for the label, where the teacher's markup is rendered.
    sink << "\r\n" << before << "<input type=\"radio\" value=\"";
    page::writeForAttribute(sink, choice);
    sink << QStringLiteral("\" name=\"repetud%1\"  onclick=\"changement%1()\" onblur=\"nw%1()\">"
                           "<font face=\"verdana\">")
                .arg(i)
         << choice << "</font>";
}

template <typename Text>
void writeQuestionRow(page::PageSink &sink, const BasicMultipleChoiceQuestion<Text> &q, const QString &i)
{
    sink << "\r\n<TR><td><font color=\"blue\" face=\"verdana\"> " << q.question << "&nbsp;</font></td>";
    writeChoice(sink, "<td>", q.choices[0], i);
    writeChoice(sink, "<br>", q.choices[1], i);
    writeChoice(sink, "<br>", q.choices[2], i);
    // The exact answer sits in a quoted script string inside a quoted attribute, so it needs
    // escaping for both. validerN() receives it as latin and compares it with the value of the
    // checked button.
    sink << "\r\n</td><td><input type =\"button\" value=\"Valider\" OnClick=\"valider" << i << "('";
    page::writeScriptArgumentInAttribute(sink, q.exactAnswer);
    sink << "')\"></td>"
         << QStringLiteral("\r\n<td><input type=\"text\" SIZE=20 name=\"nom%1\" value=\"\"></td>"
                           "\r\n<td><input type=\"text\" size=8 name=\"app%1\" value=\"\"></td>"
                           "\r\n<td><input type=\"text\" size=10 name=\"point%1\" value=\"\"></td></tr>")
                .arg(i);
}

template <typename Text>
void write(page::PageSink &sink, const BasicMultipleChoiceExercise<Text> &exercise)
{
    // The two totals are declared once, before the question scripts that share them. Two right
    // answers and one wrong one show "10/15" in the result field.
    sink << page::kHeadLine << page::fixedScriptStart() << "\r\n\r\nvar stot=0; var total=0;";
    for (int n = 1; n <= MultipleChoiceExercise::kQuestionCount; ++n)
        sink << questionScript(QString::number(n));
    sink << kCrLf << page::kScriptEnd << "\r\n\r\n"
         << page::fixedBanner(QStringLiteral("<font color=red size=+1> Exercices : Choix multiple</font><p>")) << kCrLf
         << page::formStart("FORM", "voca") << "<TABLE border width=\"70%\" bgcolor=\"F3F0B9\">\r\n"
         << QStringLiteral("<tr><th> Questions </th><th> Choix </th><th> Validation </th>"
                           "<th> La réponse exacte </th><th> Appréciation </th><th> Evaluation </th></tr>");
    // Names in the page count from 1, the array from 0: row 1 is questions[0].
    for (int n = 1; n <= MultipleChoiceExercise::kQuestionCount; ++n)
        writeQuestionRow(sink, exercise.questions[n - 1], QString::number(n));
    sink << QStringLiteral("\r\n<tr><td colspan=5 align=right><font face=\"verdana\"> Résultat final :</font> </td>")
         << "\r\n<td><input type=\"text\" size=10 name=\"result\" value=\"\"></td></tr>"
         << "\r\n</TABLE><p><center></FORM>" << kCrLf << page::formStart("FORM", "rep");
    // These fields q1, q2 and so on start empty and are filled by nwN() when a radio button loses
    // the focus; validation does not write to them.
    for (int n = 1; n <= MultipleChoiceExercise::kQuestionCount; ++n)
        sink << "\r\n<input type=\"hidden\"  name=\"q" << n << "\" value=\"\">";
    sink << "\r\n</FORM></center><br>";
    sink.endPart();
    sink << page::fixedFooter(QStringLiteral("22/05/2002"));
    sink.endPart();
}

} // namespace

// A line break the file held inside a field (a lone LF, where the file
// mixes line ends) could never be typed back by the student.
MultipleChoiceExercise onSingleLines(MultipleChoiceExercise exercise)
{
    // The exact answer and the choices get the same treatment, so a choice that equalled the
    // answer before still equals it afterwards.
    for (MultipleChoiceQuestion &question : exercise.questions) {
        makeSingleLine(question.question);
        makeSingleLine(question.exactAnswer);
        for (QString &choice : question.choices)
            makeSingleLine(choice);
    }
    return exercise;
}

PageText build(MultipleChoiceExercise exercise)
{
    return PageText::of(onSingleLines(std::move(exercise)), write<QString>);
}

PageText buildCp1252(BasicMultipleChoiceExercise<page::LongText> exercise)
{
    // Same steps as onSingleLines(), on byte fields: the parameter is this function's own copy,
    // changed in place and then moved on to the page.
    for (BasicMultipleChoiceQuestion<page::LongText> &question : exercise.questions) {
        page::makeSingleLine(question.question);
        page::makeSingleLine(question.exactAnswer);
        for (page::LongText &choice : question.choices)
            page::makeSingleLine(choice);
    }
    return PageText::of(std::move(exercise), write<page::LongText>);
}

} // namespace multiple_choice_page
