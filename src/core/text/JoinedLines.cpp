/*
 * Moves the lines' text out of the list; the emptied entries stay in it.
 */
#include "core/text/JoinedLines.h"

#include <utility>

QString takeJoinedLines(QStringList &lines, qsizetype first)
{
    QString text;
    for (qsizetype n = first; n < lines.size(); ++n) {
        if (n > first)
            text += QLatin1String("\r\n");
        text += std::exchange(lines[n], QString());
    }
    return text;
}
