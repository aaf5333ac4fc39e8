/*
 * Turns line breaks into spaces, looking first so that texts without one are left alone.
 */
#include "core/text/SingleLine.h"

#include <algorithm>

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

bool holdsLineBreak(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), isLineBreak);
}

} // namespace

QString toSingleLine(QString text)
{
    // Pairs go first: the loop below would make two spaces of each CR LF.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : text) {
        if (isLineBreak(c))
            c = u' ';
    }
    return text;
}

void makeSingleLine(QString &text)
{
    if (holdsLineBreak(text))
        text = toSingleLine(std::move(text));
}

void makeSingleLine(QStringList &texts)
{
    for (qsizetype n = 0; n < texts.size(); ++n) {
        // The writing access, which may detach the list, comes only after a break is found.
        if (holdsLineBreak(texts.at(n)))
            texts[n] = toSingleLine(texts.at(n));
    }
}
