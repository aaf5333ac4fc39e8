/*
 * Maps each ExerciseKindId to a newly allocated editor window, which the caller then has to keep
 * or delete.
 */
#include "gui/app/EditorCatalog.h"

#include "gui/exercises/multiple_choice/MultipleChoiceEditor.h"
#include "gui/exercises/puzzle/PuzzleEditor.h"
#include "gui/exercises/word_market/WordMarketEditor.h"
#include "gui/exercises/word_path/WordPathEditor.h"

EditorWindow *createEditor(ExerciseKindId kind)
{
    switch (kind) {
    case ExerciseKindId::MultipleChoice: return new MultipleChoiceEditor;
    case ExerciseKindId::WordMarket: return new WordMarketEditor;
    case ExerciseKindId::WordPath: return new WordPathEditor;
    case ExerciseKindId::Puzzle: return new PuzzleEditor;
    }
    // Reached only by a value outside the four enumerators.
    return nullptr;
}
