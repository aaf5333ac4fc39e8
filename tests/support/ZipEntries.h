#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The entries of a zip file in their order, read back with libzip; empty
// when the file is not a zip that libzip opens.
namespace zip_entries {

using Entry = QPair<QString, QByteArray>;

QList<Entry> read(const QString &path);

} // namespace zip_entries
