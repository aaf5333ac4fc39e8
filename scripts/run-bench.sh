#!/usr/bin/env bash
# Builds the benchmarks in release and runs each, printing its ratios.
# Usage: scripts/run-bench.sh [build dir] [options of the ratio benchmarks]
# (default build-bench; e.g. --benchmark_filter=ordinary for the batch alone).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-bench}
shift || true

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DLEXIMA_BUILD_BENCH=ON -DLEXIMA_BUILD_TESTS=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder and says so at every start without one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
# Nine runs of each figure, interleaved: the runs of a figure and of its
# baseline alternate in a random order, so that a change in the machine's
# load meanwhile weighs on both alike. The ratios use the medians.
for bench in converter_bench editor_open_bench startup_bench; do
  echo "== $bench"
  "$dir/bin/$bench" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true "$@"
done
# The others, with their own output.
for bench in "$dir"/bin/*_bench; do
  case "$(basename "$bench")" in
    converter_bench | editor_open_bench | startup_bench) ;;
    *) echo "== $(basename "$bench")"; "$bench" ;;
  esac
done
