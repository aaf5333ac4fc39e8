#!/usr/bin/env bash
# Cross-builds the program for 64-bit Windows into BUILD_DIR (build-windows):
# the programs, their tests, the installer and the portable zip.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build-windows}"
jobs="${JOBS:-8}"

./scripts/install-windows-deps.sh
qt="$(JOBS="$jobs" ./scripts/build-windows-library.sh qt6-base | tail -n1)"
libraries=()
for library in libzip libmicrohttpd qrencode; do
  libraries+=("$(JOBS="$jobs" ./scripts/build-windows-library.sh "$library" | tail -n1)")
done
pkg_config_dirs="$(printf '%s/lib/pkgconfig:' "${libraries[@]}")"
prefixes="$(IFS=';'; echo "${libraries[*]}")"

# A build folder made with another Qt for Windows (its options changed)
# keeps that one's toolchain: it is made anew.
if [ -f "$build_dir/CMakeCache.txt" ] \
  && ! grep -qE "^CMAKE_TOOLCHAIN_FILE:[A-Z]+=$qt/lib/cmake/Qt6/qt.toolchain.cmake\$" "$build_dir/CMakeCache.txt"; then
  rm -rf "$build_dir"
fi
# The libraries are found through pkg-config, which must see the Windows
# ones only.
PKG_CONFIG_LIBDIR="${pkg_config_dirs%:}" cmake -G Ninja -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$prefixes" \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
cmake --build "$build_dir" -j "$jobs"
cmake --build "$build_dir" --target windows-package
