#pragma once

#include "core/exercises/ExerciseKind.h"

#include <cstdio>
#include <cstdlib>

// The kind a fuzz run works on, named by its extension in LEXIMA_FUZZ_KIND
// (scripts/run-fuzzers.sh takes the names from fuzz_kinds).
inline const ExerciseKind &fuzzedKind()
{
    static const ExerciseKind *kind = [] {
        const char *extension = std::getenv("LEXIMA_FUZZ_KIND");
        const ExerciseKind *found =
            extension ? exerciseKindForPath(QStringLiteral("exercice.") + QLatin1StringView(extension)) : nullptr;
        if (!found) {
            std::fprintf(stderr, "LEXIMA_FUZZ_KIND must name a kind's extension (see fuzz_kinds)\n");
            std::exit(2);
        }
        return found;
    }();
    return *kind;
}
