/*
 * Lays a word path exercise out as HTML tables for printing. build calls grid twice, blank for the
 * student's part and filled in for the key, and sets the clues below the blank one. Both grids
 * come from the same loop, so their squares and headings line up.
 */
#include "core/exercises/word_path/WordPathWorksheet.h"

#include "core/worksheet/RichText.h"

namespace word_path_worksheet {
namespace {

enum class Squares { Empty, Filled };

// Cells are read row by row: with 10 squares a side, r = 2 and c = 3 is cell 23, under row letter
// C and column number 4.
QString grid(const WordPathExercise &exercise, Squares squares)
{
    constexpr int kSide = WordPathExercise::kSide;
    const QString heading = QStringLiteral("<td width=\"34\" align=\"center\" valign=\"middle\"><b>%1</b></td>");
    QString rows = QStringLiteral("<tr><td width=\"34\"></td>");
    for (int c = 0; c < kSide; ++c)
        rows += heading.arg(c + 1);
    rows += QStringLiteral("</tr>");
    for (int r = 0; r < kSide; ++r) {
        rows += QStringLiteral("<tr>") + heading.arg(QChar(u'A' + r));
        for (int c = 0; c < kSide; ++c) {
            const QString letter = exercise.cell(kSide * r + c);
            // Only the key shades, so the blank grid does not give away which squares stay unused.
            // A cell holding just spaces counts as having no letter.
            const bool shaded = squares == Squares::Filled && letter.trimmed().isEmpty();
            const QString shown =
                squares == Squares::Filled && !shaded ? worksheet::plain(letter) : QStringLiteral("&nbsp;");
            // A letter's height of large type makes the square.
            rows +=
                QStringLiteral("<td width=\"34\" align=\"center\" valign=\"middle\" "
                               "style=\"border: 1px solid #000000;%1\"><span style=\"font-size: 19pt;\">%2</span></td>")
                    .arg(shaded ? QStringLiteral(" background-color: #c8c8c8;") : QString(), shown);
        }
        rows += QStringLiteral("</tr>");
    }
    return QStringLiteral("<table align=\"center\" cellspacing=\"0\" cellpadding=\"3\" "
                          "style=\"border-collapse: collapse;\">%1</table>")
        .arg(rows);
}

QString clues(const WordPathExercise &exercise)
{
    const QString column = QStringLiteral("<td width=\"50%\" valign=\"top\"><p><b><u>%1</u></b></p>%2</td>");
    // Both columns go in through one arg call, so a "%1" typed in a clue is not taken for a place
    // to fill.
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"6\"><tr>%1%2</tr></table>")
        .arg(column.arg(QStringLiteral("Horizontalement"), worksheet::paragraphsOf(exercise.horizontalClues())),
             column.arg(QStringLiteral("Verticalement"), worksheet::paragraphsOf(exercise.verticalClues())));
}

} // namespace

Worksheet build(const WordPathExercise &exercise)
{
    return {QStringLiteral("Exercices : Mots sur sentier"),
            QStringLiteral("Écrivez une lettre par case pour trouver les mots des définitions, "
                           "horizontalement et verticalement."),
            {grid(exercise, Squares::Empty), clues(exercise)},
            {grid(exercise, Squares::Filled)}};
}

} // namespace word_path_worksheet
