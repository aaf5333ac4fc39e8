#!/usr/bin/env bash
# Checks that every C++ source of the project is laid out as .clang-format
# says, with the clang-format given (Debian's by default); names each file
# that is not. To lay them out: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${1:-clang-format}
git ls-files -z '*.cpp' '*.h' | xargs -0 "$clang_format" --dry-run --Werror
