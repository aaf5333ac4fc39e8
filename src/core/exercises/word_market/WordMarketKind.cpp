#include "core/exercises/word_market/WordMarketKind.h"

#include "core/exercises/word_market/TlaFormat.h"
#include "core/exercises/word_market/WordMarketPageGenerator.h"

ExerciseKind wordMarketKind()
{
    return {
        QStringLiteral("TLA"),
        QStringLiteral("Fichiers exercices (*.TLA)|*.TLA"),
        QStringLiteral("Mercavia, le marché des mots"),
        0,
        [](const QStringList &lines) { return WordMarketPageGenerator::build(tla::read(lines)); },
        [](const QStringList &lines) { return tla::write(tla::read(lines)); },
    };
}
