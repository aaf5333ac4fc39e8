/*
 * Ties the word path's layout, classic page, adaptive page and worksheet together as static
 * members of one type that holds no state. Lines become a WordPathExercise, and each output is
 * built from that value.
 */
#pragma once

#include "core/exercises/ExerciseKind.h"
#include "core/exercises/word_path/WordPathAdaptivePage.h"
#include "core/exercises/word_path/WordPathLayout.h"
#include "core/exercises/word_path/WordPathPage.h"
#include "core/exercises/word_path/WordPathWorksheet.h"
#include "core/text/Cp1252.h"

// What the word path gives the list of kinds and its editor.
struct WordPathKind
{
    static constexpr ChooserCaptions chooser{u"sentier", u"Image3", u"Label5", 26.25};
    static constexpr int textFrom = WordPathExercise::kCellCount;
    using Exercise = WordPathExercise;

    static Exercise read(QStringList lines) { return word_path_layout::read(std::move(lines)); }
    static QStringList write(const Exercise &exercise) { return word_path_layout::write(exercise); }
    static PageText page(const Exercise &exercise) { return word_path_page::build(exercise); }
    static PageText adaptivePage(const Exercise &exercise) { return word_path_adaptive_page::build(exercise); }
    static Worksheet worksheet(const Exercise &exercise) { return word_path_worksheet::build(exercise); }
    static PageText pageFromCp1252Lines(QByteArrayList lines)
    {
        // The clue text is split off first, from line index 100 on, and reaches the page as the
        // file's bytes. Only what lines still holds is then decoded, to supply the cells.
        const word_path_layout::Clues clues =
            word_path_layout::cluesOf(page::takeLongText(lines, WordPathExercise::kCellCount));
        return word_path_page::build(word_path_layout::read(cp1252::decode(lines)), clues.horizontal, clues.vertical);
    }
};
