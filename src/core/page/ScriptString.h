#pragma once

#include <QString>

// Escapes for teacher texts placed into the pages' scripts and attributes.
namespace page {

// For a single-quoted script string: backslash first, then apostrophe,
// double quote, CR, LF and "</" (which would end the script block).
QString escapeForSingleQuotedScript(QString text);

// For a double-quoted script string: backslash first, then double quote,
// CR and LF.
QString escapeForDoubleQuotedScript(QString text);

// For a double-quoted HTML attribute: each double quote becomes &quot;.
// Ampersands stay, so an entity the teacher typed keeps working.
QString quoteAttribute(QString text);

// A script string inside a double-quoted attribute (onclick="f('...')").
QString scriptArgumentInAttribute(const QString &text);

} // namespace page
