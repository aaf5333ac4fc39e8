#pragma once

#include "core/exercises/multiple_choice/MultipleChoiceExercise.h"

#include <QByteArrayView>
#include <QString>

// The multiple-choice questions of a GIFT file that an exercise can hold:
// the first ten that have one right answer and at most three choices, in
// the file's order, the rest of the grid left empty. Texts are kept to
// one line and to the characters of the exercise files; a plain-text
// question is escaped, as the page takes markup.
struct MultipleChoiceGiftImport
{
    MultipleChoiceExercise exercise;
    int imported = 0;
    int notSingleAnswer = 0; // another kind of question, or not one right answer
    int tooManyChoices = 0;
    int beyondTen = 0;
    bool charactersDropped = false;
};

MultipleChoiceGiftImport importMultipleChoiceGift(QByteArrayView bytes);

// What the teacher is told once the questions are in the grid, or, when
// none could be taken, why.
QString importNotice(const MultipleChoiceGiftImport &import);
