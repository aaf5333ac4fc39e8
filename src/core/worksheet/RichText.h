#pragma once

#include <QString>

// The rich text of a worksheet, in the subset of HTML that Qt's text
// documents read.
namespace worksheet {

// A text the page shows as typed (a button's word, a hint in a field):
// its characters, never markup.
QString plain(const QString &text);

enum class LineBreaks { AsSpaces, Kept };

// A teacher's text that the page hands to the browser as HTML: its bold,
// italic, underlined, raised and lowered parts and its line breaks stay,
// every other tag goes (its text stays), entities are decoded where they
// are drawn, and a "<" or "&" that starts no tag or entity is a character.
// Tags left open are closed at the end, so nothing runs into the next
// text. With Kept, the text's own line breaks are lines too, as the word
// path's page makes them.
QString fromTeacherHtml(const QString &text, LineBreaks breaks = LineBreaks::AsSpaces);

// A line of the given number of characters' width, to write on.
QString blank(int width);

// A line across the page under an item, to write the answer on.
QString writingLine();

// An item's paragraph, its number in bold before it: "3. ...".
QString numbered(int number, const QString &html);

// The box a pupil ticks, and a space after it.
QString tickBox();

} // namespace worksheet
