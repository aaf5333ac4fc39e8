#!/usr/bin/env bash
# Builds the converter and its tests with the address and undefined-behaviour
# sanitizers and runs those tests: every command-line case, the hostile
# file systems and the machine's limits, with any memory fault or undefined
# behaviour ending the run.
# Usage: scripts/run-sanitized-tests.sh [build folder]   (default build-sanitized)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitized}
jobs=${JOBS:-$(nproc)}
tests=(core_converter_test core_fileio_pending_file_test core_document_exercise_file_test convert_group_syncs_test)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$jobs" --target tavrona-lexima-convert "${tests[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
regex=$(IFS='|'; echo "^(${tests[*]})\$")
cd "$build" && ctest --output-on-failure -j "$jobs" -R "$regex"
