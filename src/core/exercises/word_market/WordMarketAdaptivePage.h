#pragma once

#include "core/exercises/word_market/WordMarketExercise.h"
#include "core/page/AdaptiveSettings.h"
#include "core/page/PageText.h"

// The adaptive page of a word-market exercise: the market's words as
// buttons in the region "Marché des mots", kept in sight while the student
// scrolls; each sentence a group "Phrase N" with its answer field
// "Réponse N" and its "Valider"; the classic page's counters.
namespace word_market_adaptive_page {

PageText build(WordMarketExercise exercise, const adaptive_frame::Settings &settings = {});

} // namespace word_market_adaptive_page
