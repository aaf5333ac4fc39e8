#include "core/exercises/word_market/WordMarketKind.h"

#include "core/exercises/word_market/TlaFormat.h"
#include "core/exercises/word_market/WordMarketAdaptivePage.h"
#include "core/exercises/word_market/WordMarketPage.h"

ExerciseKind wordMarketKind()
{
    ExerciseKind kind{
        QStringLiteral("TLA"),
        QStringLiteral("Fichiers exercices (*.TLA)|*.TLA"),
        QStringLiteral("Mercavia, le marché des mots"),
        0,
        [](QStringList lines) { return word_market_page::build(tla::read(std::move(lines))); },
        [](const QStringList &lines) { return tla::write(tla::read(lines)); },
    };
    kind.adaptivePageFromLines = [](QStringList lines) {
        return word_market_adaptive_page::build(tla::read(std::move(lines)));
    };
    return kind;
}
