#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One piece of a printed sheet, in the subset of HTML that Qt's text
// documents read (RichText.h builds it).
struct WorksheetBlock
{
    QString html;
    // Starts a new page (the key).
    bool startsPage = false;
    // A part of a long text: it follows the block before it at once and may
    // go on over the next page, broken between two of its lines. Any other
    // block is kept whole on one page where a page can hold it.
    bool flows = false;
    // Another layout of the same content: of the two, the one that takes
    // less height prints (the word path's clues beside its grid or under it).
    QString orElse = {};
};

// A worksheet on paper, and its answer key: plain content that the render
// library draws.
struct Worksheet
{
    QString kind; // "Exercice : " and the kind's name, one wording for all
    QString title; // the exercise's own, as the teacher names it
    QString instruction; // one French sentence
    int points = 0; // what the score box counts: "… / points"
    QList<WorksheetBlock> items;
    QList<WorksheetBlock> keyItems;
};

namespace worksheet {

// The kind's line on every sheet: "Exercice : Choix multiple".
QString kindLine(const QString &kindName);

// The title a sheet has when the teacher gives none: the exercise file's
// name without its extension, or, for an exercise not saved yet (no name),
// the kind's line.
QString defaultTitle(const QString &exerciseName, const QString &kindLine);

// The sheet in the order it prints: the heading (title, lines for the
// pupil's name, class and date beside the score box, the instruction), the
// items, then, from a new page, the key under its own heading when it is
// asked for.
QList<WorksheetBlock> blocks(const Worksheet &sheet, bool withKey);

// What heads every page after the first: the title, so that a loose page
// is known.
QString runningHead(const Worksheet &sheet);

} // namespace worksheet
