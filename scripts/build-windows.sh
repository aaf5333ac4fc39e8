#!/usr/bin/env bash
# Cross-builds the program for 64-bit Windows into BUILD_DIR (build-windows):
# the programs, their tests, the installer and the portable zip.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build-windows}"
jobs="${JOBS:-8}"

./scripts/install-windows-deps.sh
qt="$(JOBS="$jobs" ./scripts/build-qt-windows.sh | tail -n1)"

cmake -G Ninja -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
cmake --build "$build_dir" -j "$jobs"
cmake --build "$build_dir" --target windows-package
