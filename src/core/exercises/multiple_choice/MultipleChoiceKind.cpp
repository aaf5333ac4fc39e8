/*
 * Joins the multiple-choice layout to what is made of its model: each lambda first reads the lines
 * into an exercise, then hands it to the page, the layout's writer, the question bank or the
 * adaptive page. The lambdas capture nothing, which lets them convert to the plain function
 * pointers an ExerciseKind holds.
 */
#include "core/exercises/multiple_choice/MultipleChoiceKind.h"

#include "core/exercises/multiple_choice/MultipleChoiceAdaptivePage.h"
#include "core/exercises/multiple_choice/MultipleChoicePage.h"
#include "core/exercises/multiple_choice/MultipleChoiceLayout.h"
#include "core/exercises/multiple_choice/MultipleChoiceQuestionBank.h"

ExerciseKind multipleChoiceKind()
{
    ExerciseKind kind{
        QStringLiteral("TLB"),
        QStringLiteral("Fichiers exercices (*.TLB)|*.TLB"),
        QStringLiteral("Choix multiple"),
        multiple_choice_layout::kLineCount,
        [](QStringList lines) { return multiple_choice_page::build(multiple_choice_layout::read(std::move(lines))); },
        [](const QStringList &lines) { return multiple_choice_layout::write(multiple_choice_layout::read(lines)); },
        0,
        [](QStringList lines, const QString &name) {
            return multipleChoiceBank(multiple_choice_layout::read(lines), name);
        },
    };
    kind.adaptivePageFromLines = [](QStringList lines) {
        return multiple_choice_adaptive_page::build(multiple_choice_layout::read(std::move(lines)));
    };
    return kind;
}
