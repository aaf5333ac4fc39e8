#include "core/exercises/puzzle/PuzzleKind.h"

#include "core/exercises/puzzle/PuzzlePage.h"
#include "core/exercises/puzzle/TldFormat.h"

ExerciseKind puzzleKind()
{
    return {
        QStringLiteral("TLD"),
        QStringLiteral("Fichiers exercices (*.TLD)|*.TLD"),
        QStringLiteral("Le Puzzle"),
        0,
        [](const QStringList &lines) { return puzzle_page::build(tld::read(lines)); },
        [](const QStringList &lines) { return tld::write(tld::read(lines)); },
    };
}
