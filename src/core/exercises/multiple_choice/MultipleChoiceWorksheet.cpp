/*
 * Builds the printed worksheet and its answer key in one pass over the questions, so that both
 * lists stay in step.
 */
#include "core/exercises/multiple_choice/MultipleChoiceWorksheet.h"

#include "core/worksheet/RichText.h"

namespace multiple_choice_worksheet {

Worksheet build(const MultipleChoiceExercise &exercise)
{
    Worksheet sheet{QStringLiteral("Exercices : Choix multiple"),
                    QStringLiteral("Pour chaque question, cochez la bonne réponse parmi les trois choix."),
                    {},
                    {}};
    // Counts printed questions, not rows: if row 2 is empty, row 3 is printed as number 2.
    int number = 0;
    for (const MultipleChoiceQuestion &q : exercise.questions) {
        // Only a row with all its fields empty is left out; one that has just an exact answer is
        // still printed.
        if (q == MultipleChoiceQuestion())
            continue;
        // Items and key share this text, number included, so an answer is found under its
        // question's number.
        const QString question = worksheet::numbered(++number, worksheet::fromTeacherHtml(q.question));
        // Side by side, each choice wrapping in its own third of the line.
        QString choices;
        for (const QString &choice : q.choices) {
            // Giving arg() both texts at once fills them in one pass, so a "%1" or "%2" in a
            // choice is not taken for a place to fill.
            choices += QStringLiteral("<td width=\"33%\" valign=\"top\">%1%2</td>")
                           .arg(worksheet::tickBox(), worksheet::fromTeacherHtml(choice));
        }
        sheet.items += question
                       + QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                                        "style=\"margin-left: 28px;\"><tr>%1</tr></table>")
                             .arg(choices);
        sheet.keyItems += question
                          + QStringLiteral("<p style=\"margin-left: 28px;\">Réponse : <b>%1</b></p>")
                                .arg(worksheet::fromTeacherHtml(q.exactAnswer));
    }
    return sheet;
}

} // namespace multiple_choice_worksheet
