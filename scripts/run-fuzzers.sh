#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time: the
# layout and the page target of every kind of the core list, the two of a
# kind side by side, then the GIFT reader of the question import.
# Usage: scripts/run-fuzzers.sh [seconds per target]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz

# Undefined behaviour ends a run as a crash does, instead of a line in its log.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DLEXIMA_BUILD_FUZZ=ON -DLEXIMA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_layout fuzz_page fuzz_gift fuzz_kinds

mapfile -t kinds < <("$build/bin/fuzz_kinds")
status=0
for kind in "${kinds[@]}"; do
  pids=()
  for target in layout page; do
    corpus="$build/corpus/$target/$kind"
    mkdir -p "$corpus"
    find tests/fixtures -iname "*.$kind" -exec cp -n {} "$corpus"/ \;
    LEXIMA_FUZZ_KIND="$kind" "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 "$corpus" >"$build/fuzz_${target}_$kind.log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  for target in layout page; do
    echo "== fuzz_$target $kind, ${seconds} s"
    grep -E 'stat::number_of_executed_units|stat::average_exec_per_sec|ERROR|SUMMARY|Test unit written' \
      "$build/fuzz_${target}_$kind.log" || true
  done
done

corpus="$build/corpus/gift"
mkdir -p "$corpus"
find tests/fixtures -iname "*.gift.txt" -exec cp -n {} "$corpus"/ \;
"$build/bin/fuzz_gift" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
  -print_final_stats=1 "$corpus" >"$build/fuzz_gift.log" 2>&1 || status=1
echo "== fuzz_gift, ${seconds} s"
grep -E 'stat::number_of_executed_units|stat::average_exec_per_sec|ERROR|SUMMARY|Test unit written' \
  "$build/fuzz_gift.log" || true
exit $status
