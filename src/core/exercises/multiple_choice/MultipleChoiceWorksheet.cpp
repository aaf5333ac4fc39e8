#include "core/exercises/multiple_choice/MultipleChoiceWorksheet.h"

#include "core/worksheet/RichText.h"

namespace multiple_choice_worksheet {

Worksheet build(const MultipleChoiceExercise &exercise)
{
    Worksheet sheet{QStringLiteral("Exercices : Choix multiple"),
                    QStringLiteral("Pour chaque question, cochez la bonne réponse parmi les trois choix."),
                    {},
                    {}};
    int number = 0;
    for (const MultipleChoiceQuestion &q : exercise.questions) {
        if (q == MultipleChoiceQuestion())
            continue;
        const QString question = worksheet::numbered(++number, worksheet::fromTeacherHtml(q.question));
        QString choices;
        for (const QString &choice : q.choices)
            choices += worksheet::tickBox() + worksheet::fromTeacherHtml(choice) + QStringLiteral("<br>");
        sheet.items += question + QStringLiteral("<p style=\"margin-left: 28px;\">%1</p>").arg(choices);
        sheet.keyItems += question
                          + QStringLiteral("<p style=\"margin-left: 28px;\">Réponse : <b>%1</b></p>")
                                .arg(worksheet::fromTeacherHtml(q.exactAnswer));
    }
    return sheet;
}

} // namespace multiple_choice_worksheet
