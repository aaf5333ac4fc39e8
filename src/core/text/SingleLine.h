#pragma once

#include <QString>
#include <QStringList>

// Fields stored on one line of an exercise file must not hold a line break,
// or every later field of the file would shift. CR LF, a lone CR and a lone
// LF (and the paragraph separator a text editor uses) each become one space.
QString toSingleLine(QString text);

// The same in place, the text untouched (and unshared) when it holds no
// line break.
void makeSingleLine(QString &text);
void makeSingleLine(QStringList &texts);
