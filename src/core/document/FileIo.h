#pragma once

#include <QByteArray>
#include <QString>

// File access for exercises and pages. Failures come back as a French
// sentence naming the file and the reason, ready to show to the teacher.
namespace fileio {

struct ReadResult
{
    QByteArray bytes;
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

ReadResult readWholeFile(const QString &path);

// Writes into a temporary file beside the target and renames it over the
// target once complete, so a failed write leaves any old file untouched.
// Returns the error sentence, empty on success.
QString writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace fileio
