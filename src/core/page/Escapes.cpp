#include "core/page/Escapes.h"

namespace page {
namespace {

// A replacement gives for one character its replacement, or an empty view
// to copy it as it is. Each is its own type, so that it is inlined into
// the loop over every character of a text.

// Hands text on run by run between the replaced characters, each
// replacement in its place; false when nothing was replaced at all.
template <typename View, typename Replacement, typename Run, typename With>
bool forEachRun(View text, Replacement replacement, Run run, With with)
{
    qsizetype from = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QLatin1StringView by = replacement(text[at]);
        if (by.isNull())
            continue;
        run(text.sliced(from, at - from));
        with(by);
        from = at + 1;
    }
    if (from == 0)
        return false;
    run(text.sliced(from));
    return true;
}

// Most texts hold none of the characters to escape: they come back shared,
// the others are copied once.
template <typename Replacement>
QString escaped(const QString &text, Replacement replacement)
{
    QString out;
    const auto append = [&out, &text](auto part) {
        if (out.isNull())
            out.reserve(text.size() + 16);
        out += part;
    };
    return forEachRun(QStringView(text), replacement, append, append) ? out : text;
}

// Text as a QStringView or as Cp1252Bytes.
template <typename View, typename Replacement>
void writeEscaped(PageSink &sink, View text, Replacement replacement)
{
    const auto write = [&sink](auto part) { sink << part; };
    if (!forEachRun(text, replacement, write, write))
        sink << text;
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

constexpr auto attributeReplacement = [](QChar c) {
    switch (c.unicode()) {
    case u'&': return QLatin1StringView("&amp;");
    case u'"': return QLatin1StringView("&quot;");
    default: return QLatin1StringView();
    }
};

// The script escapes, then the attribute's over what they gave: only the
// script's \" holds a character the attribute escapes.
constexpr auto scriptArgumentReplacement = [](QChar c) {
    switch (c.unicode()) {
    case u'"': return QLatin1StringView("\\&quot;");
    case u'&': return QLatin1StringView("&amp;");
    default: return scriptReplacement(c, true);
    }
};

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
    return escaped(text, attributeReplacement);
}

QString scriptArgumentInAttribute(const QString &text)
{
    return escaped(text, scriptArgumentReplacement);
}

void writeForAttribute(PageSink &sink, QStringView text)
{
    writeEscaped(sink, text, attributeReplacement);
}

void writeScriptArgumentInAttribute(PageSink &sink, QStringView text)
{
    writeEscaped(sink, text, scriptArgumentReplacement);
}

void writeForAttribute(PageSink &sink, Cp1252Bytes text)
{
    writeEscaped(sink, text, attributeReplacement);
}

void writeScriptArgumentInAttribute(PageSink &sink, Cp1252Bytes text)
{
    writeEscaped(sink, text, scriptArgumentReplacement);
}

void writeForAttribute(PageSink &sink, const LongText &text)
{
    text.visit([&sink](auto view) { writeEscaped(sink, view, attributeReplacement); });
}

void writeScriptArgumentInAttribute(PageSink &sink, const LongText &text)
{
    text.visit([&sink](auto view) { writeEscaped(sink, view, scriptArgumentReplacement); });
}

} // namespace page
