#pragma once

#include <QJsonValue>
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
    QString fixtureName; // the same, relative to the fixtures' folder
    QString folder; // the kind's folders, its fixtures' among them
};

const QList<Row> &rows();

// The fixtures of every kind, in the table's order.
QStringList fixtures();

// What the tests expect of a kind, kept beside its fixtures in
// tests/fixtures/FOLDER/kind.json. A kind without the file, or without the
// entry, fails the test that asks, so a new kind is never passed over.
QJsonValue expected(const Row &row, const char *entry);
QStringList expectedTexts(const Row &row, const char *entry);

// The row of the kind whose extension this is; a failed test when none.
const Row &rowOf(const QString &extension);

} // namespace kind_table
