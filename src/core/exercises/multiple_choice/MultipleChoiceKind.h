#pragma once

#include "core/exercises/ExerciseKind.h"

ExerciseKind multipleChoiceKind();
