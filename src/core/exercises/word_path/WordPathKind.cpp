/*
 * Describes the word path to the list of kinds as functions over plain lines, each of which reads
 * an exercise first. Rewriting lines therefore also completes them: an empty list comes back as
 * 100 empty cells, "", the separator and "".
 */
#include "core/exercises/word_path/WordPathKind.h"

#include "core/exercises/word_path/WordPathAdaptivePage.h"
#include "core/exercises/word_path/WordPathLayout.h"
#include "core/exercises/word_path/WordPathPage.h"

ExerciseKind wordPathKind()
{
    ExerciseKind kind{
        QStringLiteral("TLC"),
        QStringLiteral("Fichiers exercices (*.TLC)|*.TLC"),
        QStringLiteral("Mots sur sentier"),
        0,
        [](QStringList lines) { return word_path_page::build(word_path_layout::read(std::move(lines))); },
        [](const QStringList &lines) { return word_path_layout::write(word_path_layout::read(lines)); },
        WordPathExercise::kCellCount,
    };
    kind.adaptivePageFromLines = [](QStringList lines) {
        return word_path_adaptive_page::build(word_path_layout::read(std::move(lines)));
    };
    return kind;
}
