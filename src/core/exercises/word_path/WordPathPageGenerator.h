#pragma once

#include "core/exercises/word_path/WordPathExercise.h"
#include "core/page/PageText.h"

// The student page of a word path: the head with its script and banner,
// the body with the letter buttons, the grid, the clues and the counters,
// and the credits footer; three parts.
class WordPathPageGenerator
{
public:
    static PageText build(const WordPathExercise &exercise);

    // A clue text as the page shows it: "<br>" before every line feed,
    // everything else as typed, markup included.
    static QString clueHtml(const QString &clues);
};
