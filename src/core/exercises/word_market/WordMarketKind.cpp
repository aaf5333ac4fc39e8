#include "exercises/word_market/WordMarketKind.h"

#include "exercises/word_market/TlaFormat.h"
#include "exercises/word_market/WordMarketPageGenerator.h"

ExerciseKind wordMarketKind()
{
    return {
        QStringLiteral("TLA"),
        QStringLiteral("Fichiers exercices (*.TLA)|*.TLA"),
        [](const QStringList &lines) { return WordMarketPageGenerator::build(tla::read(lines)); },
    };
}
