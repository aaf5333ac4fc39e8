#pragma once

#include "core/exercises/multiple_choice/MultipleChoiceExercise.h"
#include "core/worksheet/Worksheet.h"

// On paper: each question with its three choices, a box to tick before
// each; the key gives each question's exact answer. Rows left empty are
// not printed, and the questions are numbered as they print.
namespace multiple_choice_worksheet {

Worksheet build(const MultipleChoiceExercise &exercise);

} // namespace multiple_choice_worksheet
