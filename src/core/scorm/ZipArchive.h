#pragma once

#include "core/fileio/FileResult.h"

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

// The entries compressed in the given order, as the bytes of the zip file
// zipPath (named in a failure, with the library's own words).
FileResult<QByteArray> build(const QString &zipPath, const QList<Entry> &entries);

} // namespace zip_archive
