/*
 * Builds the classic student page as HTML with its script inline. The script and the markup depend
 * on each other: the fields of the form mcroise are named 0 to 99 in cell order, so one number
 * serves as field name, position in elements and index in lettres. Focusing a square stores its
 * number in the hidden field jeu, a letter button calls tt() on that square, and verif() goes over
 * the whole grid. Both functions rebuild lettres from the exercise's cells.
 */
#include "core/exercises/word_path/WordPathPage.h"

#include "core/exercises/word_path/WordPathClues.h"
#include "core/page/Escapes.h"
#include "core/page/PageFrame.h"

namespace word_path_page {
namespace {

using page::kCrLf;

// Reads x and lettres, so the script around it must set both first. For a cell holding "E", "e"
// and "E" both pass; an empty cell is matched only by an empty field.
const QString kLetterTest = QStringLiteral("if ((document.mcroise.elements[x].value==lettres[x].toLowerCase()) || "
                                           "(document.mcroise.elements[x].value==lettres[x].toUpperCase()) || "
                                           "(document.mcroise.elements[x].value==lettres[x]))");

// The expected texts, rebuilt by tt() and verif() alike. A square may hold
// a double quote or a backslash, which must not end or bend the string.
QString letterTable(const WordPathExercise &exercise)
{
    QString table;
    for (int k = 0; k < WordPathExercise::kCellCount; ++k) {
        table += kCrLf + QStringLiteral("lettres[%1]=\"").arg(k) + page::escapeForDoubleQuotedScript(exercise.cell(k))
                 + QStringLiteral("\";");
    }
    return table;
}

// In the page, tt() puts the tapped letter in the chosen square and counts a try; a miss also
// counts an error, empties the square and shows the alert, since t is still 1. Letters typed
// straight into a square are not counted. verif() counts nothing either: it replaces whatever does
// not match with the expected letter. The text returned stops inside verif()'s loop, so the caller
// must add the two closing braces.
QString script(const WordPathExercise &exercise)
{
    const QString table = letterTable(exercise);
    return kCrLf + QStringLiteral("var erreur=0;var essai=0;") + kCrLf
           + QStringLiteral("function vari(a) { window.document.place.jeu.value=a;}") + kCrLf
           + QStringLiteral("function tt(y){lettres= new Array();") + table + kCrLf
           + QStringLiteral("var v=0;v=window.document.place.jeu.value;document.mcroise.elements[v].value=y;") + kCrLf
           + QStringLiteral("var x=v;var t=1;") + kCrLf + kLetterTest + kCrLf + QStringLiteral("{t=0;}") + kCrLf
           + QStringLiteral("else { erreur=erreur+1;document.mcroise.elements[x].value= '';}") + kCrLf
           + QStringLiteral("essai++;") + kCrLf
           + QStringLiteral("if (t==1){alert(\"Ceci n'est pas la bonne lettre !! \\n\"+essai+\" essai(s) / "
                            "100\\n\"+erreur+\" erreur(s)\\n\")}")
           + kCrLf + QStringLiteral("window.document.resultat.essai.value=essai;") + kCrLf
           + QStringLiteral("window.document.resultat.erreurs.value=erreur;}") + kCrLf
           + QStringLiteral("function verif(){lettres= new Array();") + table + kCrLf
           + QStringLiteral("var x=0;var i=0;") + kCrLf
           + QStringLiteral("for (x=0; x<(document.mcroise.elements.length);x++){") + kCrLf + kLetterTest + kCrLf
           + QStringLiteral("{} else{  document.mcroise.elements[x].value= lettres[x];  }");
}

QString letterButtons()
{
    QString buttons;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const QString l(QChar{letter});
        buttons +=
            kCrLf + QStringLiteral("<input type=\"button\" name=\"%1\" value=\"%1\" onclick=\"tt('%1')\">").arg(l);
    }
    return buttons;
}

// The table is returned without its closing tag, which writeBody() adds.
QString grid()
{
    QString rows =
        kCrLf + QStringLiteral("<table border bgcolor=\"dedede\">") + kCrLf + QStringLiteral("<tr><th> </th>");
    for (int column = 1; column <= WordPathExercise::kSide; ++column)
        rows += QStringLiteral("<th> %1 </th>").arg(column);
    rows += QStringLiteral("</tr>");
    for (int row = 0; row < WordPathExercise::kSide; ++row) {
        rows += kCrLf + QStringLiteral("<tr><td> %1</td>").arg(QChar(u'A' + row));
        for (int column = 0; column < WordPathExercise::kSide; ++column) {
            // Row 2, column 3 gives 10 * 2 + 3 = 23, the square the pupil sees as C4. The number
            // fills all three places, so the field's name and the value vari() stores agree.
            rows += kCrLf
                    + QStringLiteral("<td><input type=\"text\" name=\"%1\" value=\"\" size=\"1\" maxlength=\"1\"  "
                                     "onclick=\"vari('%1')\" onfocus=\"vari('%1')\" ></td>")
                          .arg(WordPathExercise::kSide * row + column);
        }
        rows += kCrLf + QStringLiteral("</tr>");
    }
    return rows;
}

// The script finds the forms by name. The letter buttons and jeu stay in the form place because
// any further control in mcroise would count among its elements, shifting the squares' numbers or
// taking verif()'s loop past the end of lettres.
void writeBody(page::PageSink &sink, const page::LongText &horizontalClues, const page::LongText &verticalClues)
{
    sink << kCrLf << page::formStart("form", "place") << "\r\n<input type=\"hidden\" name=\"jeu\" value=\"\">"
         << "\r\n<center>" << letterButtons() << "\r\n</center></form>" << kCrLf << page::formStart("form", "mcroise")
         << "<table><tr><td>" << grid() << "\r\n</table></td><td> &nbsp;&nbsp;&nbsp;&nbsp;</td><td valign=top>"
         << "\r\n<u><font color=blue>Horizontalement</font></u><br>";
    word_path_clues::write(sink, horizontalClues);
    sink
        << "\r\n</td><td> &nbsp;&nbsp;&nbsp;&nbsp;</td><td valign=top><u><font color=blue>Verticalement</font></u><br>";
    word_path_clues::write(sink, verticalClues);
    sink << "\r\n<br></td></tr></table></form>" << kCrLf << page::formStart("form", "resultat") << "\r\n<p><table>"
         << "\r\n<tr><td>Nbre d'essai(s) </td><td><input type=\"text\" name=\"essai\" value=\"\" size=4> /100</td></tr>"
         << "\r\n<tr><td>Nbre d'erreur(s)</td><td><input type=\"text\" name=\"erreurs\" value=\"\" size=4></td></tr>"
         << "\r\n</table></form>" << kCrLf << page::formStart("form", "valide") << "<p>"
         << QStringLiteral("\r\n<input type=\"button\" value=\"Vérification\" onclick=\"verif()\"></form>");
}

void write(page::PageSink &sink, const WordPathExercise &exercise, const page::LongText &horizontalClues,
           const page::LongText &verticalClues)
{
    // The two braces close the loop and the function verif() that script() leaves open.
    sink << page::kHeadLine << page::fixedScriptStart() << script(exercise) << "\r\n}}" << page::kScriptEnd << kCrLf
         << page::fixedBanner(QStringLiteral("<font color=red size=+1> Exercices : Mots sur sentier </font><p>"));
    sink.endPart();
    writeBody(sink, horizontalClues, verticalClues);
    sink.endPart();
    sink << page::fixedFooter(QStringLiteral("29/05/2002"));
    sink.endPart();
}

} // namespace

PageText build(const WordPathExercise &exercise)
{
    return build(exercise, page::LongText(exercise.horizontalClues()), page::LongText(exercise.verticalClues()));
}

PageText build(const WordPathExercise &exercise, page::LongText horizontalClues, page::LongText verticalClues)
{
    // The closure holds its own exercise and clue texts, so the page can be written after the
    // arguments are gone.
    return PageText([exercise, horizontal = std::move(horizontalClues), vertical = std::move(verticalClues)](
                        page::PageSink &sink) { write(sink, exercise, horizontal, vertical); });
}

} // namespace word_path_page
