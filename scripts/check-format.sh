#!/usr/bin/env bash
# Checks that every C++ source of the project is laid out as .clang-format
# says, with the clang-format given (Debian's by default); names each file
# that is not. New files count before they are added; ignored ones never.
# To lay them out: git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${1:-clang-format}
# A tracked file deleted in the worktree is still listed: only those on disk.
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' |
    while IFS= read -r -d '' file; do
        if [[ -e $file ]]; then printf '%s\0' "$file"; fi
    done |
    xargs -0 -r "$clang_format" --dry-run --Werror
