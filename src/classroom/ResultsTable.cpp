/*
 * Turns a ResultsTable into rows of text and joins them as CSV. columnHeaders() and rowCells()
 * walk the exercises in the same way, so a column added to one must be added to the other at the
 * same place. toCsv() passes their cells through csvCell() before joining them.
 */
#include "classroom/ResultsTable.h"

#include <QStringList>

namespace classroom {
namespace {

QString csvCell(QString cell)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The apostrophe comes before the quoting so that it ends up inside the quotes: =a;b becomes
    // "'=a;b".
    if (!cell.isEmpty() && formulaStarts.contains(cell.front()))
        cell.prepend(QLatin1Char('\''));
    if (cell.contains(QLatin1Char(';')) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\n'))
        || cell.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer pair is added, which must stay single.
        cell.replace(QLatin1String("\""), QLatin1String("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell;
}

} // namespace

QString outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Right: return QStringLiteral("juste");
    case Outcome::Wrong: return QStringLiteral("faux");
    case Outcome::NotDone: break;
    }
    return {};
}

QString durationText(const ExerciseRow &row)
{
    if (!row.opened)
        return {};
    // 187 seconds give 3:07. Minutes do not turn into hours: 3700 seconds give 61:40.
    return QStringLiteral("%1:%2").arg(row.seconds / 60).arg(row.seconds % 60, 2, 10, QLatin1Char('0'));
}

QStringList columnHeaders(const ResultsTable &table)
{
    QStringList headers{QStringLiteral("Élève")};
    const bool several = table.exercises.size() > 1;
    for (const ExerciseColumns &exercise : table.exercises) {
        const QString prefix = several ? exercise.title + QStringLiteral(" - ") : QString();
        for (const int item : exercise.items)
            headers += prefix + QStringLiteral("Élément %1").arg(item);
        headers += prefix + QStringLiteral("Note");
        headers += prefix + QStringLiteral("Temps");
    }
    return headers;
}

QStringList rowCells(const ResultsTable &table, const StudentRow &row)
{
    QStringList cells{row.pseudonym};
    for (qsizetype n = 0; n < table.exercises.size(); ++n) {
        // A row with fewer exercises or items than the table is filled with blanks, so it has as
        // many cells as there are headers.
        const ExerciseRow exercise = n < row.exercises.size() ? row.exercises[n] : ExerciseRow{};
        for (qsizetype item = 0; item < table.exercises[n].items.size(); ++item)
            cells += outcomeText(item < exercise.items.size() ? exercise.items[item] : Outcome::NotDone);
        // A score of 0 is written once the exercise is opened; before that the cell stays blank.
        cells += exercise.opened ? QString::number(exercise.score) : QString();
        cells += durationText(exercise);
    }
    return cells;
}

QByteArray toCsv(const ResultsTable &table)
{
    QStringList lines;
    QStringList headers = columnHeaders(table);
    for (QString &header : headers)
        header = csvCell(header);
    lines += headers.join(QLatin1Char(';'));
    for (const StudentRow &row : table.students) {
        QStringList cells = rowCells(table, row);
        for (QString &cell : cells)
            cell = csvCell(cell);
        lines += cells.join(QLatin1Char(';'));
    }
    return QByteArray("\xEF\xBB\xBF") + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace classroom
