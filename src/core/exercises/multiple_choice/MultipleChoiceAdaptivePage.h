#pragma once

#include "core/exercises/multiple_choice/MultipleChoiceExercise.h"
#include "core/page/AdaptiveSettings.h"
#include "core/page/PageText.h"

// The adaptive page of a multiple-choice exercise: each question the
// teacher filled is a group "Question N" of radio buttons whose whole text
// is their label, with its "Valider"; the classic page's verdicts, points
// and running result, spoken through the live region.
namespace multiple_choice_adaptive_page {

PageText build(MultipleChoiceExercise exercise, const adaptive_frame::Settings &settings = {});

} // namespace multiple_choice_adaptive_page
