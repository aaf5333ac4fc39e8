#include "core/page/ScriptString.h"

namespace page {
namespace {

// Most texts hold none of the characters to escape: one look over them
// spares the searches of every replacement, each with its own set-up.
bool holdsAnyOf(QStringView text, QStringView characters)
{
    for (const QChar c : text) {
        if (characters.contains(c))
            return true;
    }
    return false;
}

} // namespace

QString escapeForSingleQuotedScript(QString text)
{
    if (!holdsAnyOf(text, u"\\'\"\r\n<"))
        return text;
    text.replace(u'\\', QLatin1String("\\\\"));
    text.replace(u'\'', QLatin1String("\\'"));
    text.replace(u'"', QLatin1String("\\\""));
    text.replace(u'\r', QLatin1String("\\r"));
    text.replace(u'\n', QLatin1String("\\n"));
    text.replace(QLatin1String("</"), QLatin1String("<\\/"));
    return text;
}

QString escapeForDoubleQuotedScript(QString text)
{
    if (!holdsAnyOf(text, u"\\\"\r\n"))
        return text;
    text.replace(u'\\', QLatin1String("\\\\"));
    text.replace(u'"', QLatin1String("\\\""));
    text.replace(u'\r', QLatin1String("\\r"));
    text.replace(u'\n', QLatin1String("\\n"));
    return text;
}

QString quoteAttribute(QString text)
{
    if (!text.contains(u'"'))
        return text;
    text.replace(u'"', QLatin1String("&quot;"));
    return text;
}

QString scriptArgumentInAttribute(const QString &text)
{
    return quoteAttribute(escapeForSingleQuotedScript(text));
}

} // namespace page
