/*
 * Writes the classic puzzle page: the source text to drag from, a table of phrases with a field
 * each, and a button that marks the fields and shows the model answers. build() puts the item
 * fields on single lines and stores the data in a function that write() later serves, sending
 * three parts in a fixed order. Script and markup agree only through built names: for item N,
 * b03Target0Na is the field, b03Targeta0Na the place of the model answer and repN the script
 * variable. The table opened at the end of the first part is closed in the second.
 */
#include "core/exercises/puzzle/PuzzlePage.h"

#include "core/exercises/puzzle/PuzzleTemplates.h"
#include "core/page/Escapes.h"
#include "core/page/PageFrame.h"
#include "core/text/SingleLine.h"

namespace puzzle_page {
namespace {

// The drop check of item i. No element binds fnHandleDrop: a drop into a
// field is left to the browser's own text drop, which works everywhere.
QStringList dropCheck(const QString &i, const QString &answer)
{
    // The number is appended to a fixed 0, so item 3 is b03Target03a and item 10 is b03Target010a;
    // the rows build their ids the same way. The answer is joined on rather than passed to arg(),
    // so a percent sign in it stays as typed. The last line closes both the else and the test on
    // the id, leaving the function itself open for the next item's check.
    return {
        QStringLiteral("if (oTarg.id == \"b03Target0%1a\")").arg(i),
        QStringLiteral("{"),
        QStringLiteral("// Si solution est correcte"),
        QStringLiteral(" if (oData.getData(\"text\")==\"") + page::escapeForScript(answer) + QStringLiteral("\")"),
        QStringLiteral("{"),
        QStringLiteral("  // Cancel default action."),
        QStringLiteral("  fnCancelDefault();"),
        QStringLiteral("  oTarg.innerText = \"\";"),
        QStringLiteral("  oTarg.innerText += oData.getData(\"text\");"),
        QStringLiteral("}"),
        QStringLiteral("else"),
        QStringLiteral("{"),
        QStringLiteral(" alert(\"Réponse incorrecte\");"),
        QStringLiteral("}}"),
    };
}

// valider(): the borders of the ten fields, then the ten model answers.
QString correctionLine()
{
    // Two strings are filled in one loop so that all the checks come before all the displays in
    // the script.
    QString checks;
    QString displays;
    for (int n = 1; n <= PuzzleExercise::kItemCount; ++n) {
        const QString i = QString::number(n);
        // A field counts as right only if its value equals the answer exactly; its border turns
        // green then, red otherwise. The second argument is nothing but the spacing before the
        // equals signs: one space for item 1, two for the others.
        checks += QStringLiteral("if (document.test.b03Target0%1a.value%2== rep%1) "
                                 "{document.getElementById('b03Target0%1a').style.border=\"2px solid #00FF00\";} "
                                 "else {document.getElementById('b03Target0%1a').style.border=\"2px solid #FF0000\";}")
                      .arg(i, n == 1 ? QStringLiteral(" ") : QStringLiteral("  "));
        displays += QStringLiteral(" document.getElementById('b03Targeta0%1a').innerHTML%2= rep%1;")
                        .arg(i, n == 1 || n == 7 ? QStringLiteral(" ") : QStringLiteral("  "));
    }
    // This brace closes "if (vali==0) {", which writeHead() opens. The "vali=1;" written after it
    // therefore runs at every click, while the marking happens at the first one only.
    return checks + displays + QStringLiteral("}");
}

void writeHead(page::PageSink &sink, const PuzzleExercise &exercise, const page::LongText &sourceText)
{
    QStringList lines = {
        QStringLiteral("<script LANGUAGE=javascript>"),
        QStringLiteral("function fnHandleDragStart()"),
        QStringLiteral("{"),
        QStringLiteral("  var oData = window.event.dataTransfer;"),
        QStringLiteral("  oData.effectAllowed = \"copy\";"),
        QStringLiteral("}"),
        QStringLiteral("function fnHandleDrop()"),
        QStringLiteral("{"),
        QStringLiteral("  var oTarg = window.event.srcElement;"),
        QStringLiteral("  var oData = window.event.dataTransfer;"),
    };
    // These checks fall inside fnHandleDrop(), opened by the lines above and closed by the first
    // brace of the lines added below.
    for (int n = 1; n <= PuzzleExercise::kItemCount; ++n)
        lines += dropCheck(QString::number(n), exercise.items[n - 1].answer);

    // The assignments rep1 to rep10 make up a single script line, placed in valider() ahead of the
    // correction that reads them.
    QString answers;
    for (int n = 1; n <= PuzzleExercise::kItemCount; ++n)
        answers += QStringLiteral("rep%1=\"").arg(n) + page::escapeForScript(exercise.items[n - 1].answer)
                   + QStringLiteral("\";");

    // The last entry ends with an open font tag, and join() puts no line break after it, so the
    // source text starts right behind the tag. The closing tags follow the text, then the header
    // of the table that rowsPart() fills.
    lines += {
        QStringLiteral("//////////////////////////////// FIN TARGET "
                       "/////////////////////////////////////////////////////"),
        QStringLiteral("}"),
        QStringLiteral("function fnHandleDragEnter()"),
        QStringLiteral("{"),
        QStringLiteral("  var oData = window.event.dataTransfer;"),
        QStringLiteral("  fnCancelDefault();"),
        QStringLiteral(" oData.dropEffect = \"copy\";"),
        QStringLiteral("}"),
        QStringLiteral("function fnCancelDefault()"),
        QStringLiteral("{"),
        QStringLiteral("  var oEvent = window.event;"),
        QStringLiteral("  oEvent.returnValue = false;"),
        QStringLiteral("}"),
        QStringLiteral("vali=0;"),
        QStringLiteral("function valider()"),
        QStringLiteral("{"),
        QStringLiteral("if (vali==0) {"),
        answers + QStringLiteral("  var oTarg = window.event.srcElement;"),
        QStringLiteral("  var oData = window.event.dataTransfer;"),
        correctionLine(),
        QStringLiteral("vali=1;"),
        QStringLiteral("}"),
        QStringLiteral("</script>"),
        page::chronometerForm() + page::formStart("form", "test")
            + QStringLiteral("<div id=\"divers01\"><TABLE border><tr>"),
        QStringLiteral("<td><SPAN ID=\"o03Source01b\"  ondragstart=\"fnHandleDragStart()\" "
                       "style=\"background-color: #ffffD7\"><font face=\"Times New Roman\" size=\"3\">"),
    };
    // The source text may run to megabytes: it goes to the page as it is,
    // never copied into a line of the list or a part.
    sink << puzzle_templates::tt01() << lines.join(page::kCrLf) << sourceText
         << QStringLiteral("</font></span></td></tr></TABLE><TABLE border>  <tr><th> Les (segments de) "
                           "phrases </th><th> Réponse exacte - Traduction <i>modèle</i></th></tr>");
}

// One table row per item; the field's id lets valider() find it.
QString rowsPart(const PuzzleExercise &exercise)
{
    QStringList lines;
    for (int n = 1; n <= PuzzleExercise::kItemCount; ++n) {
        const QString i = QString::number(n);
        // The field carries the same string as name and as id: valider() reads its value through
        // the form by name and reaches its border by id. arg() applies to the literal alone, so
        // the teacher's phrase is never searched for places to fill. The second cell starts empty
        // and receives the model answer.
        lines += {
            QStringLiteral("<TR><td><font color=\"black\">"),
            exercise.items[n - 1].phrase
                + QStringLiteral("<br><input type=\"text\" name=\"b03Target0%1a\" id=\"b03Target0%1a\" "
                                 "STYLE=\"background:beige; height:20;  width:500; border:solid black 1px;\"> "
                                 "&nbsp;</SPAN>")
                      .arg(i),
            QStringLiteral("</font></td>"),
            QStringLiteral("<td><SPAN ID=\"b03Targeta0%1a\" STYLE=\"background:beige; height:20;  width:400; "
                           "border:solid black 1px;\"></SPAN></td></tr>")
                .arg(i),
        };
    }
    lines += {
        QStringLiteral("</table><td><input type =\"button\" value=\"Correction\" OnClick=\"valider()\"></td>"),
        QStringLiteral("</div>"),
    };
    return lines.join(page::kCrLf);
}

void write(page::PageSink &sink, const PuzzleExercise &exercise, const page::LongText &sourceText)
{
    // The first part leaves the form and table open for the rows of the second, so the order of
    // these calls is the order of the page.
    writeHead(sink, exercise, sourceText);
    sink.endPart();
    sink << rowsPart(exercise);
    sink.endPart();
    sink << puzzle_templates::tt02();
    sink.endPart();
}

} // namespace

// A line break the file held inside a one-line field (a lone LF, where
// the file mixes line ends) could never be given back by the student; the
// source text keeps its lines.
PageText build(PuzzleExercise exercise)
{
    // The text has to be picked up before the exercise is moved away. Doing both among the
    // arguments of one call would leave their order to the compiler.
    page::LongText sourceText(exercise.sourceText);
    return build(std::move(exercise), std::move(sourceText));
}

PageText build(PuzzleExercise exercise, page::LongText sourceText)
{
    // Cleaning the answer here, before anything is written, means the drop check and the
    // correction compare with the same text.
    for (PuzzleItem &item : exercise.items) {
        makeSingleLine(item.phrase);
        makeSingleLine(item.answer);
    }
    // The function owns the exercise and the text, so the page can be written after build() has
    // returned. Only the separate sourceText is written; the exercise's own copy plays no part.
    return PageText([exercise = std::move(exercise), sourceText = std::move(sourceText)](page::PageSink &sink) {
        write(sink, exercise, sourceText);
    });
}

} // namespace puzzle_page
