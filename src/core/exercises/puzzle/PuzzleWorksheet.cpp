/*
 * Lays out a puzzle for paper: the source text first, then the filled items, each added in the
 * same pass to the sheet and to its key.
 */
#include "core/exercises/puzzle/PuzzleWorksheet.h"

#include "core/worksheet/RichText.h"

namespace puzzle_worksheet {

Worksheet build(const PuzzleExercise &exercise)
{
    Worksheet sheet;
    sheet.kind = worksheet::kindLine(QStringLiteral("Le Puzzle"));
    sheet.instruction = QStringLiteral("Lisez le texte, puis écrivez sous chaque phrase le passage du texte qui lui "
                                       "répond.");
    // However long, the text starts under the heading and goes on over the
    // pages it needs.
    sheet.items = worksheet::flowingParagraphs(exercise.sourceText);
    // Counts printed items, not rows: with only rows 1 and 3 filled, they print as 1 and 2 and the
    // sheet is worth 2 points.
    int number = 0;
    for (const PuzzleItem &item : exercise.items) {
        if (item == PuzzleItem())
            continue;
        const QString phrase = worksheet::numbered(++number, worksheet::fromTeacherHtml(item.phrase));
        sheet.items.append({phrase + worksheet::writingLine()});
        sheet.keyItems.append({phrase + worksheet::answer(worksheet::fromTeacherHtml(item.answer))});
    }
    sheet.points = number;
    return sheet;
}

} // namespace puzzle_worksheet
