#include "core/page/Escapes.h"

namespace page {
namespace {

// The replacement of one character, or an empty view to copy it as it is.
using Replacement = QLatin1StringView (*)(QChar c);

// Most texts hold none of the characters to escape: they come back shared,
// the others are copied once, run by run between the replaced characters.
QString escaped(const QString &text, Replacement replacement)
{
    qsizetype from = 0;
    QString out;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QLatin1StringView with = replacement(text[at]);
        if (with.isNull())
            continue;
        if (out.isNull())
            out.reserve(text.size() + 16);
        out += QStringView(text).sliced(from, at - from);
        out += with;
        from = at + 1;
    }
    if (out.isNull())
        return text;
    out += QStringView(text).sliced(from);
    return out;
}

QLatin1StringView scriptReplacement(QChar c, bool apostrophe)
{
    switch (c.unicode()) {
    case u'\\': return QLatin1StringView("\\\\");
    case u'\'': return apostrophe ? QLatin1StringView("\\'") : QLatin1StringView();
    case u'"': return QLatin1StringView("\\\"");
    case u'\r': return QLatin1StringView("\\r");
    case u'\n': return QLatin1StringView("\\n");
    case u'<': return QLatin1StringView("\\x3C");
    default: return QLatin1StringView();
    }
}

} // namespace

QString escapeForScript(const QString &text)
{
    return escaped(text, [](QChar c) { return scriptReplacement(c, true); });
}

QString escapeForDoubleQuotedScript(const QString &text)
{
    return escaped(text, [](QChar c) { return scriptReplacement(c, false); });
}

QString escapeForAttribute(const QString &text)
{
    return escaped(text, [](QChar c) {
        switch (c.unicode()) {
        case u'&': return QLatin1StringView("&amp;");
        case u'"': return QLatin1StringView("&quot;");
        default: return QLatin1StringView();
        }
    });
}

QString scriptArgumentInAttribute(const QString &text)
{
    return escapeForAttribute(escapeForScript(text));
}

} // namespace page
