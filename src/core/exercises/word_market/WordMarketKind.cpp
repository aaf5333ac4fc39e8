#include "core/exercises/word_market/WordMarketKind.h"

#include "core/exercises/word_market/TlaFormat.h"
#include "core/exercises/word_market/WordMarketPageGenerator.h"

ExerciseKind wordMarketKind()
{
    return {
        QStringLiteral("TLA"),
        QStringLiteral("Fichiers exercices (*.TLA)|*.TLA"),
        [](const QStringList &lines) { return WordMarketPageGenerator::build(tla::read(lines)); },
    };
}
