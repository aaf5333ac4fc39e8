#pragma once

#include <QString>
#include <QStringList>

// The lines from first on as one text, CR LF between them. Each line is let
// go once it is in the text: given lines no one else holds, a long text is
// never held twice, and a single line (as the reader hands a long text) is
// taken as it is.
QString takeJoinedLines(QStringList &lines, qsizetype first);
