/*
 * Fills the student's sheet and its key in one pass over the items. The source text, when there is
 * one, goes first and only on the sheet, so the two lists can differ in length by one.
 */
#include "core/exercises/puzzle/PuzzleWorksheet.h"

#include "core/worksheet/RichText.h"

namespace puzzle_worksheet {

Worksheet build(const PuzzleExercise &exercise)
{
    Worksheet sheet{QStringLiteral("Exercice : Le Puzzle"),
                    QStringLiteral("Lisez le texte, puis écrivez sous chaque phrase le passage du texte qui lui "
                                   "répond."),
                    {},
                    {}};
    const QString source = worksheet::paragraphsOf(exercise.sourceText);
    if (!source.isEmpty()) {
        sheet.items += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"10\" "
                                      "style=\"border-color: #777777; border-style: solid;\"><tr><td>%1</td></tr>"
                                      "</table>")
                           .arg(source);
    }
    int number = 0;
    for (const PuzzleItem &item : exercise.items) {
        if (item == PuzzleItem())
            continue;
        // The number goes up only for printed items: with item 2 empty, item 3 is printed as 2.
        // Both lists use this one phrase, which keeps the key's numbers in step with the sheet.
        const QString phrase = worksheet::numbered(++number, worksheet::fromTeacherHtml(item.phrase));
        sheet.items += phrase + worksheet::writingLine();
        sheet.keyItems += phrase
                          + QStringLiteral("<p style=\"margin-left: 28px;\">Réponse : <b>%1</b></p>")
                                .arg(worksheet::fromTeacherHtml(item.answer));
    }
    return sheet;
}

} // namespace puzzle_worksheet
