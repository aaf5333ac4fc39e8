#include "page/ScriptString.h"

namespace page {

QString escapeForSingleQuotedScript(QString text)
{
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
    text.replace(u'\\', QLatin1String("\\\\"));
    text.replace(u'"', QLatin1String("\\\""));
    text.replace(u'\r', QLatin1String("\\r"));
    text.replace(u'\n', QLatin1String("\\n"));
    return text;
}

QString quoteAttribute(QString text)
{
    text.replace(u'"', QLatin1String("&quot;"));
    return text;
}

QString scriptArgumentInAttribute(const QString &text)
{
    return quoteAttribute(escapeForSingleQuotedScript(text));
}

} // namespace page
