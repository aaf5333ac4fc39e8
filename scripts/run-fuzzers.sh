#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
# Usage: scripts/run-fuzzers.sh [seconds per target]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DLEXIMA_BUILD_FUZZ=ON -DLEXIMA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_tlb fuzz_tla fuzz_tlc fuzz_tld

declare -A seeds=([tlb]=multiple_choice [tla]=word_market [tlc]=word_path [tld]=puzzle)
for kind in tlb tla tlc tld; do
  corpus="$build/corpus/$kind"
  mkdir -p "$corpus"
  cp -n tests/fixtures/"${seeds[$kind]}"/* "$corpus"/ 2>/dev/null || true
  echo "== fuzz_$kind, ${seconds} s"
  "$build/bin/fuzz_$kind" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -max_len=65536 -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
done
