#include "core/exercises/word_path/WordPathKind.h"

#include "core/exercises/word_path/WordPathLayout.h"
#include "core/exercises/word_path/WordPathPage.h"
#include "core/text/Cp1252.h"

ExerciseKind wordPathKind()
{
    return {
        QStringLiteral("TLC"),
        QStringLiteral("Fichiers exercices (*.TLC)|*.TLC"),
        QStringLiteral("Mots sur sentier"),
        0,
        [](QStringList lines) { return word_path_page::build(word_path_layout::read(std::move(lines))); },
        [](const QStringList &lines) { return word_path_layout::write(word_path_layout::read(lines)); },
        WordPathExercise::kCellCount,
        nullptr, // no question type of the platforms fits a word path
        [](QByteArrayList lines) {
            const word_path_layout::Clues clues =
                word_path_layout::cluesOf(page::takeLongText(lines, WordPathExercise::kCellCount));
            return word_path_page::build(word_path_layout::read(cp1252::decode(lines)), clues.horizontal, clues.vertical);
        },
    };
}
