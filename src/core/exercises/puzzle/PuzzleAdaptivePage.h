#pragma once

#include "core/exercises/puzzle/PuzzleExercise.h"
#include "core/page/AdaptiveSettings.h"
#include "core/page/PageText.h"

// The adaptive page of a puzzle: the source text, whose words become
// buttons, in a region "Texte"; each item the teacher filled a group
// "Élément N" with its
// phrase, its field "Réponse N" and "Effacer". A tapped word is added to
// the field chosen last; "Correction" says "juste" or "faux" beside the
// colour and shows the model answers, once, as the classic page does.
namespace puzzle_adaptive_page {

PageText build(PuzzleExercise exercise, const adaptive_frame::Settings &settings = {});

} // namespace puzzle_adaptive_page
