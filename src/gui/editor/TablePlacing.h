#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A spreadsheet's rows (pasted, or read from a CSV file) placed in the
// grid's ten rows, a row a line and a cell a column from a row on.
struct TablePlacing
{
    QList<QStringList> rows; // the grid's ten rows with the table placed
    // Why nothing was placed: a text a field cannot hold. Empty: placed.
    QString refusal;
    // What was left out, for the teacher; empty when everything found a
    // place.
    QString notice;
};

// fromRow is 1 to 10; captions are the columns' (a first line that repeats
// them is a heading, left out); refusal is the panel's check of a row.
TablePlacing placeTable(QList<QStringList> rows, QList<QStringList> table, int fromRow, const QStringList &captions,
                        const std::function<QString(const QStringList &)> &refusal);
