#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the teacher sees of a class session, and exports: one row per
// student, for each exercise the outcome of each item at its first try,
// the score and the time spent. A copy, taken whenever it is shown.
namespace classroom {

enum class Outcome { NotDone, Right, Wrong };

struct ExerciseColumns
{
    QString title;
    // The items as their page numbers them (a question left empty by the
    // teacher has no number), those that some student did; none for a page
    // that tells its score only.
    QList<int> items;
};

struct ExerciseRow
{
    QList<Outcome> items; // one per item of its exercise's columns
    bool opened = false;
    int score = 0; // 0 to 100
    bool complete = false;
    qint64 seconds = 0; // from opening the page to its last change
};

struct StudentRow
{
    QString pseudonym;
    QList<ExerciseRow> exercises; // one per column group
};

struct ResultsTable
{
    QList<ExerciseColumns> exercises;
    QList<StudentRow> students; // in the order they joined
};

// "juste", "faux" or "" for an item not done.
QString outcomeText(Outcome outcome);

// "3:07"; "" for an exercise never opened.
QString durationText(const ExerciseRow &row);

// The column headers of the table and of its CSV file, in order: "Élève",
// then for each exercise its items, its score and its time.
QStringList columnHeaders(const ResultsTable &table);
// A row's cells in the same order.
QStringList rowCells(const ResultsTable &table, const StudentRow &row);

// The table as a spreadsheet opens it in France: UTF-8 with its byte order
// mark, ';' between cells, CR LF between rows, a cell quoted when it holds
// a quote, a ';' or a line break. A cell that a spreadsheet would take for
// a formula (a pseudonym "=..." or "+...") starts with an apostrophe.
QByteArray toCsv(const ResultsTable &table);

} // namespace classroom
