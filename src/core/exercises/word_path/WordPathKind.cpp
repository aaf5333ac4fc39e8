#include "core/exercises/word_path/WordPathKind.h"

#include "core/exercises/word_path/TlcFormat.h"
#include "core/exercises/word_path/WordPathPage.h"

ExerciseKind wordPathKind()
{
    return {
        QStringLiteral("TLC"),
        QStringLiteral("Fichiers exercices (*.TLC)|*.TLC"),
        QStringLiteral("Mots sur sentier"),
        0,
        [](QStringList lines) { return word_path_page::build(tlc::read(std::move(lines))); },
        [](const QStringList &lines) { return tlc::write(tlc::read(lines)); },
        WordPathExercise::kCellCount,
    };
}
