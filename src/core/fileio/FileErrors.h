#pragma once

#include "core/fileio/FileResult.h"

#include <QString>

namespace fileio::sys {
enum class Node;
}

// The French sentences of failed file operations. Reasons come from the
// error number the failing call left (errno on POSIX, the C runtime's
// errno or the system's last error on Windows, mapped to the same
// numbers), taken right after that call.
namespace fileio {

QString nativePath(const QString &path);

// errnoValue as a French reason, without a final full stop.
QString reasonFor(int errnoValue);
FileError errorKindFor(int errnoValue);

#ifdef Q_OS_WIN
// The errno value closest to a Windows error code (GetLastError()).
int errnoForWindowsError(unsigned long windowsError);
#endif

// Why a node that is not a regular file is neither read nor replaced.
QString notOrdinaryReason(sys::Node node);

QString readFailure(const QString &path, const QString &reason);
QString writeFailure(const QString &path, const QString &reason);

// "1 234 567 octets": a size the teacher can compare with the file manager.
QString sizeText(qint64 bytes);

} // namespace fileio
