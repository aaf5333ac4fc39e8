#include "app/EditorCatalog.h"

#include "exercises/multiple_choice/MultipleChoiceEditor.h"
#include "exercises/puzzle/PuzzleEditor.h"
#include "exercises/word_market/WordMarketEditor.h"
#include "exercises/word_path/WordPathEditor.h"

EditorWindow *createEditor(ExerciseKindId kind)
{
    switch (kind) {
    case ExerciseKindId::MultipleChoice: return new MultipleChoiceEditor;
    case ExerciseKindId::WordMarket: return new WordMarketEditor;
    case ExerciseKindId::WordPath: return new WordPathEditor;
    case ExerciseKindId::Puzzle: return new PuzzleEditor;
    }
    return nullptr;
}
