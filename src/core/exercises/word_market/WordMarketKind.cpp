#include "core/exercises/word_market/WordMarketKind.h"

#include "core/exercises/word_market/TlaFormat.h"
#include "core/exercises/word_market/WordMarketPage.h"

ExerciseKind wordMarketKind()
{
    return {
        QStringLiteral("TLA"),
        QStringLiteral("Fichiers exercices (*.TLA)|*.TLA"),
        QStringLiteral("Mercavia, le marché des mots"),
        0,
        [](QStringList lines) { return word_market_page::build(tla::read(std::move(lines))); },
        [](const QStringList &lines) { return tla::write(tla::read(lines)); },
    };
}
