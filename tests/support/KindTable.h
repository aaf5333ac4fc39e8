#pragma once

#include <QList>
#include <QString>

// The table of kinds as the build wrote it (cmake/Kinds.cmake): the
// kinds the desktop files, the installer and the scripts know of.
namespace kind_table {

struct Row
{
    QString extension; // upper case, without dot
    QString mimeType;
    QString fixture; // absolute path of a file of the kind
    QString folder; // the kind's folders, its fixtures' among them
};

const QList<Row> &rows();

// The fixtures of every kind, in the table's order.
QStringList fixtures();

} // namespace kind_table
