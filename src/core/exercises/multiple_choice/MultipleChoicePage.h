#pragma once

#include "core/exercises/multiple_choice/MultipleChoiceExercise.h"
#include "core/page/LongText.h"
#include "core/page/PageText.h"

// The student page of a multiple-choice exercise: one part for the page
// itself and one for the credits footer.
namespace multiple_choice_page {

PageText build(MultipleChoiceExercise exercise);
// The same from the file's bytes, as the converter reads them.
PageText buildCp1252(BasicMultipleChoiceExercise<page::LongText> exercise);

// The exercise as both pages show it: every line break inside a field a
// space.
MultipleChoiceExercise onSingleLines(MultipleChoiceExercise exercise);

} // namespace multiple_choice_page
