#pragma once

#include "core/exercises/word_path/WordPathAdaptivePage.h"
#include "core/exercises/word_path/WordPathLayout.h"
#include "core/exercises/word_path/WordPathPage.h"
#include "core/exercises/word_path/WordPathWorksheet.h"

// What the word path gives the list of kinds and its editor.
struct WordPathKind
{
    using Exercise = WordPathExercise;

    static Exercise read(QStringList lines) { return word_path_layout::read(std::move(lines)); }
    static QStringList write(const Exercise &exercise) { return word_path_layout::write(exercise); }
    static PageText page(const Exercise &exercise) { return word_path_page::build(exercise); }
    static PageText adaptivePage(const Exercise &exercise) { return word_path_adaptive_page::build(exercise); }
    static Worksheet worksheet(const Exercise &exercise) { return word_path_worksheet::build(exercise); }
};
