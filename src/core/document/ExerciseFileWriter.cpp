#include "document/ExerciseFileWriter.h"

#include "text/Cp1252.h"

QByteArray ExerciseFileWriter::toBytes(const QStringList &values)
{
    qsizetype size = 0;
    for (const QString &value : values)
        size += value.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString &value : values) {
        bytes += cp1252::encode(value);
        bytes += "\r\n";
    }
    return bytes;
}
