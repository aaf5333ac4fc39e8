#include "core/exercises/multiple_choice/MultipleChoiceKind.h"

#include "core/exercises/multiple_choice/MultipleChoiceAdaptivePage.h"
#include "core/exercises/multiple_choice/MultipleChoicePage.h"
#include "core/exercises/multiple_choice/TlbFormat.h"

ExerciseKind multipleChoiceKind()
{
    ExerciseKind kind{
        QStringLiteral("TLB"),
        QStringLiteral("Fichiers exercices (*.TLB)|*.TLB"),
        QStringLiteral("Choix multiple"),
        tlb::kLineCount,
        [](QStringList lines) { return multiple_choice_page::build(tlb::read(std::move(lines))); },
        [](const QStringList &lines) { return tlb::write(tlb::read(lines)); },
    };
    kind.adaptivePageFromLines = [](QStringList lines) {
        return multiple_choice_adaptive_page::build(tlb::read(std::move(lines)));
    };
    return kind;
}
