#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A zip archive built in memory, so that it reaches the disk through the
// same atomic writer as every other file.
namespace zip_archive {

struct Entry
{
    QString name; // path inside the archive, '/' between folders
    QByteArray bytes;
};

struct Result
{
    QByteArray bytes;
    QString error; // the library's own words, or why it could not be loaded; empty on success
    bool ok() const { return error.isEmpty(); }
};

// The entries compressed in the given order.
Result build(const QList<Entry> &entries);

} // namespace zip_archive
