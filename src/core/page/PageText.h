#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A generated student page: its parts in order. Each part becomes one
// "line" of the page file, followed by CR LF; CR LF inside a part stays.
using PageText = QStringList;

namespace page {

inline const QString kCrLf = QStringLiteral("\r\n");

QByteArray toBytes(const PageText &parts);

} // namespace page
