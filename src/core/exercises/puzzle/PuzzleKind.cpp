#include "exercises/puzzle/PuzzleKind.h"

#include "exercises/puzzle/PuzzlePageGenerator.h"
#include "exercises/puzzle/TldFormat.h"

ExerciseKind puzzleKind()
{
    return {
        QStringLiteral("TLD"),
        QStringLiteral("Fichiers exercices (*.TLD)|*.TLD"),
        [](const QStringList &lines) { return PuzzlePageGenerator::build(tld::read(lines)); },
    };
}
