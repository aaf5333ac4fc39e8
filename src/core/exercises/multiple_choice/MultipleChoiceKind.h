/*
 * Gives the multiple-choice kind its reading, writing, pages, worksheet and question bank as
 * static calls that only forward to the code of each. It holds no state: an exercise is read from
 * the file's lines, then handed by constant reference to whichever output is wanted.
 */
#pragma once

#include "core/exercises/ExerciseKind.h"
#include "core/exercises/multiple_choice/MultipleChoiceAdaptivePage.h"
#include "core/exercises/multiple_choice/MultipleChoiceLayout.h"
#include "core/exercises/multiple_choice/MultipleChoicePage.h"
#include "core/exercises/multiple_choice/MultipleChoiceQuestionBank.h"
#include "core/exercises/multiple_choice/MultipleChoiceWorksheet.h"

// What the multiple-choice kind gives the list of kinds and its editor.
struct MultipleChoiceKind
{
    static constexpr ChooserCaptions chooser{u"choixmultiple", u"Image2", u"Label4", 27.75};
    // Ten questions of five lines each, 50 in all, taken from the layout so that the two cannot
    // disagree.
    static constexpr int lineLimit = multiple_choice_layout::kLineCount;
    using Exercise = MultipleChoiceExercise;

    static Exercise read(const QStringList &lines) { return multiple_choice_layout::read(lines); }
    static QStringList write(const Exercise &exercise) { return multiple_choice_layout::write(exercise); }
    static PageText adaptivePage(const Exercise &exercise) { return multiple_choice_adaptive_page::build(exercise); }
    static PageText page(const Exercise &exercise) { return multiple_choice_page::build(exercise); }
    static Worksheet worksheet(const Exercise &exercise) { return multiple_choice_worksheet::build(exercise); }
    static question_bank::Bank questionBank(const Exercise &exercise, const QString &name)
    {
        return multipleChoiceBank(exercise, name);
    }
    // Both steps are the Cp1252 variants: the fields go from lines to page as bytes, without
    // passing through Exercise.
    static PageText pageFromCp1252Lines(QByteArrayList lines)
    {
        return multiple_choice_page::buildCp1252(multiple_choice_layout::readCp1252(lines));
    }
};
