/*
 * Measures the values first, then encodes them straight into one buffer of that size: "ab" and an
 * empty value take 4 + 2 = 6 bytes.
 */
#include "core/document/ExerciseFileWriter.h"

#include "core/text/Cp1252.h"

QByteArray ExerciseFileWriter::toBytes(const QStringList &values)
{
    qsizetype size = 0;
    for (const QString &value : values)
        size += value.size() + 2;
    QByteArray bytes(size, Qt::Uninitialized);
    char *out = bytes.data();
    for (const QString &value : values) {
        cp1252::encodeInto(value, out);
        out += value.size();
        *out++ = '\r';
        *out++ = '\n';
    }
    return bytes;
}
