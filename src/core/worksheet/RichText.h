#pragma once

#include "core/worksheet/Worksheet.h"

#include <QList>
#include <QString>

// The rich text of a worksheet, in the subset of HTML that Qt's text
// documents read.
namespace worksheet {

// Every text of a sheet keeps to French typography: a blank before ; : ! ?
// or inside « » is a no-break space.

// A text the page shows as typed (a button's word, a hint in a field):
// its characters, never markup.
QString plain(const QString &text);

// A teacher's text that the page hands to the browser as HTML: its bold,
// italic, underlined, raised and lowered parts and its line breaks stay,
// every other tag goes (its text stays), entities are decoded where they
// are drawn, and a "<" or "&" that starts no tag or entity is a character.
// Tags left open are closed at the end, so nothing runs into the next
// text. Its own line breaks are blanks, as in a page.
QString fromTeacherHtml(const QString &text);

// A text of many lines, each a paragraph of its own, tags closed at the end
// of each: the clues and the puzzle's text, whose lines the teacher sees
// as lines (one paragraph of a thousand lines would take the drawing
// minutes to lay out). The empty lines at its end are dropped.
QString paragraphsOf(const QString &text);

// The same lines as blocks that flow over the pages, a few dozen lines to a
// block, each indented beside the rule the drawing puts at its left: a
// text of any length is laid out and drawn block by block, each page only
// its own.
QList<WorksheetBlock> flowingParagraphs(const QString &text);

// How many characters a teacher's text shows once its tags are gone (an
// entity counts as one): enough to tell a short choice from a long one.
int shownLength(const QString &teacherHtml);

// A line of the given number of characters' width, to write on.
QString blank(int width);

// A line across the page under an item, to write the answer on.
QString writingLine();

// An item's paragraph, its number in bold before it: "3. ...".
QString numbered(int number, const QString &html);

// The key's answer under its item: "Réponse : ...".
QString answer(const QString &html);

// The box a pupil ticks, and a space after it.
QString tickBox();

} // namespace worksheet
