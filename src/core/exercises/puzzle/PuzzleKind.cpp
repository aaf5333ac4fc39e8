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
        [](QStringList lines) { return puzzle_page::build(tld::read(std::move(lines))); },
        [](const QStringList &lines) { return tld::write(tld::read(lines)); },
        tld::kItemLineCount,
    };
}
