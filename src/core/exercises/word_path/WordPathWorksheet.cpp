#include "core/exercises/word_path/WordPathWorksheet.h"

#include "core/worksheet/RichText.h"

namespace word_path_worksheet {
namespace {

enum class Squares { Empty, Filled };

// Clue texts up to this size may stand beside the grid; longer ones flow
// under it, over the pages they need.
constexpr qsizetype kCluesBesideGrid = 6000;

// The squares without a letter are shaded on the pupil's sheet as in the
// key, so that the words' places show; the rows' letters and columns'
// numbers, which the clues name squares by, stay around it.
QString grid(const WordPathExercise &exercise, Squares squares)
{
    constexpr int kSide = WordPathExercise::kSide;
    const QString heading = QStringLiteral("<td width=\"30\" align=\"center\" valign=\"middle\"><b>%1</b></td>");
    QString rows = QStringLiteral("<tr><td width=\"30\"></td>");
    for (int c = 0; c < kSide; ++c)
        rows += heading.arg(c + 1);
    rows += QStringLiteral("</tr>");
    for (int r = 0; r < kSide; ++r) {
        rows += QStringLiteral("<tr>") + heading.arg(QChar(u'A' + r));
        for (int c = 0; c < kSide; ++c) {
            const QString letter = exercise.cell(kSide * r + c);
            const bool shaded = letter.trimmed().isEmpty();
            const QString shown =
                squares == Squares::Filled && !shaded ? worksheet::plain(letter) : QStringLiteral("&nbsp;");
            // A letter's height of large type makes the square.
            rows +=
                QStringLiteral("<td width=\"30\" align=\"center\" valign=\"middle\" "
                               "style=\"border: 1px solid #000000;%1\"><span style=\"font-size: 16pt;\">%2</span></td>")
                    .arg(shaded ? QStringLiteral(" background-color: #b4b4b4;") : QString(), shown);
        }
        rows += QStringLiteral("</tr>");
    }
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse: collapse;\">%1</table>")
        .arg(rows);
}

QString cluesHeading(const QString &caption)
{
    return QStringLiteral("<p><b><u>%1</u></b></p>").arg(caption);
}

QString clueList(const QString &caption, const QString &clues)
{
    return cluesHeading(caption) + worksheet::paragraphsOf(clues);
}

// The grid with the clues in a column beside it, or with the two lists
// side by side under it: whichever takes less of the page prints.
WorksheetBlock gridWithShortClues(const WordPathExercise &exercise)
{
    const QString horizontal = clueList(QStringLiteral("Horizontalement"), exercise.horizontalClues());
    const QString vertical = clueList(QStringLiteral("Verticalement"), exercise.verticalClues());
    const QString beside =
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                       "<td valign=\"top\" style=\"padding-right: 16px;\">%1</td><td valign=\"top\" width=\"100%\">"
                       "%2<p>&nbsp;</p>%3</td></tr></table>")
            .arg(grid(exercise, Squares::Empty), horizontal, vertical);
    const QString under = grid(exercise, Squares::Empty)
                          + QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"6\" "
                                           "style=\"margin-top: 12px;\"><tr><td width=\"50%\" valign=\"top\">%1</td>"
                                           "<td width=\"50%\" valign=\"top\">%2</td></tr></table>")
                                .arg(horizontal, vertical);
    return {beside, false, false, under};
}

// A list too long to stand beside the grid: its lines flow, its caption
// at the head of its first part, so that the two never part.
QList<WorksheetBlock> longClues(const QString &caption, const QString &clues)
{
    QList<WorksheetBlock> parts = worksheet::flowingParagraphs(clues);
    if (parts.isEmpty())
        parts.append({QString(), false, true});
    parts.first().html.prepend(cluesHeading(caption));
    return parts;
}

} // namespace

Worksheet build(const WordPathExercise &exercise)
{
    Worksheet sheet;
    sheet.kind = worksheet::kindLine(QStringLiteral("Mots sur sentier"));
    sheet.instruction = QStringLiteral("Écrivez une lettre par case blanche pour trouver les mots des définitions, "
                                       "horizontalement et verticalement.");
    if (exercise.horizontalClues().size() + exercise.verticalClues().size() <= kCluesBesideGrid) {
        sheet.items.append(gridWithShortClues(exercise));
    } else {
        sheet.items.append({grid(exercise, Squares::Empty)});
        sheet.items += longClues(QStringLiteral("Horizontalement"), exercise.horizontalClues());
        sheet.items += longClues(QStringLiteral("Verticalement"), exercise.verticalClues());
    }
    sheet.keyItems.append({grid(exercise, Squares::Filled)});
    for (int k = 0; k < WordPathExercise::kSide * WordPathExercise::kSide; ++k)
        sheet.points += exercise.cell(k).trimmed().isEmpty() ? 0 : 1;
    return sheet;
}

} // namespace word_path_worksheet
