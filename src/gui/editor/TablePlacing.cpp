/*
 * Lays a table over a copy of the grid's rows, cell by cell, and gives back either the new rows or
 * the reason for refusing. A heading line is dropped first, then the lines that fit are written
 * and each resulting row is put to the caller's check. The first refusal ends the work with no
 * rows in the result, so a table is never half placed. Lines and cells beyond the grid don't
 * refuse the table; they are counted for the notice.
 */
#include "gui/editor/TablePlacing.h"

#include "core/text/Cp1252.h"
#include "core/text/SingleLine.h"
#include "gui/editor/TextBoxes.h"

namespace {

bool isHeading(const QStringList &line, const QStringList &captions)
{
    if (line.isEmpty())
        return false;
    // A line shorter than the captions still counts as a heading if its cells match the first
    // ones; one with more cells than captions does not.
    for (qsizetype n = 0; n < line.size(); ++n) {
        if (n >= captions.size() || line[n].trimmed().compare(captions[n].trimmed(), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

QString plural(qsizetype count, const QString &one, const QString &several)
{
    return (count == 1 ? one : several).arg(count);
}

} // namespace

TablePlacing placeTable(QList<QStringList> rows, QList<QStringList> table, int fromRow, const QStringList &captions,
                        const std::function<QString(const QStringList &)> &refusal)
{
    if (!table.isEmpty() && isHeading(table.first(), captions))
        table.removeFirst();
    // From row 8 of ten, room is 10 - 7 = 3, so a table of five lines has three placed and two
    // counted as left out.
    const qsizetype room = rows.size() - (fromRow - 1);
    const qsizetype placed = std::min(room, table.size());
    qsizetype cellsLeft = 0;
    for (qsizetype n = 0; n < placed; ++n) {
        QStringList &row = rows[fromRow - 1 + n];
        const QStringList &line = table[n];
        for (qsizetype column = 0; column < line.size(); ++column) {
            if (column >= row.size()) {
                // Adds one for a cell with text; empty cells past the last column lose nothing.
                cellsLeft += !line[column].isEmpty();
                continue;
            }
            // A field is one line of the file, as in the panel's boxes.
            const QString cell = toSingleLine(line[column]);
            if (const QChar refused = cp1252::firstUnrepresentable(cell); !refused.isNull()) {
                return {{},
                        QStringLiteral("Ligne %1, colonne « %2 » : %3")
                            .arg(fromRow + n)
                            .arg(captions.value(column), text_boxes::refusalNotice(refused)),
                        {}};
            }
            row[column] = cell;
        }
        // Checked once the line is in, so the check also sees the old cells that a shorter line
        // left in place.
        if (refusal) {
            if (const QString refused = refusal(row); !refused.isEmpty())
                return {{}, QStringLiteral("Ligne %1 : %2").arg(fromRow + n).arg(refused), {}};
        }
    }
    QStringList left;
    if (table.size() > placed)
        left += plural(table.size() - placed,
                       QStringLiteral("%1 ligne n'a pas trouvé de place : la grille s'arrête à la ligne 10."),
                       QStringLiteral("%1 lignes n'ont pas trouvé de place : la grille s'arrête à la ligne 10."));
    if (cellsLeft > 0)
        left += plural(cellsLeft, QStringLiteral("%1 cellule au-delà de la colonne « %2 » n'a pas été placée."),
                       QStringLiteral("%1 cellules au-delà de la colonne « %2 » n'ont pas été placées."))
                    .arg(captions.value(captions.size() - 1));
    QString notice;
    if (!left.isEmpty())
        notice = plural(placed, QStringLiteral("%1 ligne placée à partir de la ligne %2."),
                        QStringLiteral("%1 lignes placées à partir de la ligne %2."))
                     .arg(fromRow)
                 + u'\n' + left.join(u'\n');
    return {rows, {}, notice};
}
