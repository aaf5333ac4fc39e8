#pragma once

class EditorWindow;

enum class ExerciseKindId { MultipleChoice, WordMarket, WordPath, Puzzle };

// A fresh editor window of the kind, with its empty exercise; null for a
// kind whose editor this build does not have.
EditorWindow *createEditor(ExerciseKindId kind);
