#pragma once

#include "core/page/LongText.h"
#include "core/page/PageSink.h"

#include <QString>
#include <QStringView>

// Escapes for teacher texts placed into the pages' scripts and attributes;
// every page takes them from here. Texts placed as page content stay the
// teacher's HTML and are not escaped.
namespace page {

// For a script string in either quotes: backslash first, then apostrophe,
// double quote, CR and LF; each "<" becomes \x3C, so no "</script", "<!--"
// or "<script" in any case can end or bend the script block.
QString escapeForScript(const QString &text);

// The same for a double-quoted script string, apostrophes left as typed.
QString escapeForDoubleQuotedScript(const QString &text);

// For a double-quoted HTML attribute: "&" becomes &amp; (first), each
// double quote &quot;. The browser decodes them back, so the value the
// page's script sees is exactly the text typed, entities included.
QString escapeForAttribute(const QString &text);

// A single-quoted script string inside a double-quoted attribute
// (onclick="f('...')").
QString scriptArgumentInAttribute(const QString &text);

// The same two escapes written straight into a page, with no text made.
void writeForAttribute(PageSink &sink, QStringView text);
void writeScriptArgumentInAttribute(PageSink &sink, QStringView text);
void writeForAttribute(PageSink &sink, Cp1252Bytes text);
void writeScriptArgumentInAttribute(PageSink &sink, Cp1252Bytes text);
void writeForAttribute(PageSink &sink, const LongText &text);
void writeScriptArgumentInAttribute(PageSink &sink, const LongText &text);

} // namespace page
