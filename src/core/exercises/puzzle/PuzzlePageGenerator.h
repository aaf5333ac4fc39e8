#pragma once

#include "core/exercises/puzzle/PuzzleExercise.h"
#include "core/page/PageText.h"

// The student page of a puzzle: the head template tt01 with the generated
// script and the source text, the ten table rows, and the tail template
// tt02.
class PuzzlePageGenerator
{
public:
    // The templates, every line ended by CR LF, the last one included.
    static QString tt01(); // 77 lines: head, script, banner
    static QString tt02(); // 41 lines: hidden fields, credits footer

    static PageText build(const PuzzleExercise &exercise, const QString &head = tt01(),
                          const QString &tail = tt02());
};
