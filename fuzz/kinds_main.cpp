// Prints the extension of every exercise kind, one a line: the fuzz runs
// follow the core list of kinds instead of a list of their own.
#include "core/exercises/ExerciseKind.h"

#include <cstdio>

int main()
{
    for (const ExerciseKind &kind : exerciseKinds())
        std::printf("%s\n", kind.extension.toLatin1().constData());
    return 0;
}
