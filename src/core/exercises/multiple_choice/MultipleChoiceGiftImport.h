#pragma once

#include "core/exercises/multiple_choice/MultipleChoiceExercise.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The multiple-choice questions of a GIFT file that an exercise can hold:
// those with one right answer and at most three choices, in the file's
// order. Texts are kept to one line and to the characters of the exercise
// files; a plain-text question is escaped, as the page takes markup.
struct MultipleChoiceGiftImport
{
    enum class Reason { NotMultipleChoice, NotSingleAnswer, EmptyRightAnswer, TooManyChoices, NoRoom };

    // A question of the file, by its place there and its title.
    struct Question
    {
        int number = 0;
        QString title;
    };
    struct Taken : Question
    {
        MultipleChoiceQuestion row;
    };
    struct Left : Question
    {
        Reason reason;
    };

    QList<Taken> taken; // the rows they make, before any is placed
    QList<Left> left;
    int placed = 0; // placed in the grid, from firstRow (from 0)
    int firstRow = 0;
    bool isText = true;
    bool readAsWindows1252 = false;
    bool charactersDropped = false;
    // What the file holds and a row has no place for.
    bool titles = false;
    bool feedback = false;
    bool categories = false;
};

MultipleChoiceGiftImport importMultipleChoiceGift(QByteArrayView bytes);

bool holdsAnything(const MultipleChoiceExercise &exercise);

// The questions taken into the grid: from the first row, the rows after
// them emptied, or, to add them, into the empty rows after the last one
// filled. Those that find no row are left, for want of room.
void placeImport(MultipleChoiceGiftImport &import, MultipleChoiceExercise &grid, bool add);

// What the teacher is told once the questions are placed, or, when none
// could be taken, why.
QString importNotice(const MultipleChoiceGiftImport &import);

// The refusal of a file that holds no text (a picture, an archive).
QString notTextMessage(const QString &path);
