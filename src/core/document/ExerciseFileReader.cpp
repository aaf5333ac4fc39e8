#include "core/document/ExerciseFileReader.h"

#include "core/text/Cp1252.h"

QStringList ExerciseFileReader::linesOf(QByteArrayView bytes)
{
    QStringList lines;
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        const char *begin = bytes.data() + start;
        const void *cr = memchr(begin, '\r', size_t(size - start));
        if (!cr) {
            lines.append(cp1252::decode(bytes.sliced(start)));
            break;
        }
        const qsizetype end = static_cast<const char *>(cr) - bytes.data();
        lines.append(cp1252::decode(bytes.sliced(start, end - start)));
        start = end + 1;
        if (start < size && bytes[start] == '\n')
            ++start;
    }
    return lines;
}
