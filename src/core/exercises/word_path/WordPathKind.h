#pragma once

#include "exercises/ExerciseKind.h"

ExerciseKind wordPathKind();
