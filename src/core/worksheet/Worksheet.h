#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A worksheet on paper, and its answer key: plain content that the render
// library draws. The items and the key's items are rich text in the subset
// Qt's text documents read (RichText.h builds it); each is kept whole on
// one page where a page can hold it.
struct Worksheet
{
    QString title; // the exercise's kind, as the page's banner names it
    QString instruction; // one French sentence
    QStringList items;
    QStringList keyItems;
};

// One piece of a printed sheet: its rich text, and whether it starts a page.
struct WorksheetBlock
{
    QString html;
    bool startsPage = false;
};

namespace worksheet {

// The sheet in the order it prints: the heading (title, lines for the
// pupil's name, class and date, the instruction), the items, then, from a
// new page, the key under its own heading when it is asked for.
QList<WorksheetBlock> blocks(const Worksheet &sheet, bool withKey);

} // namespace worksheet
