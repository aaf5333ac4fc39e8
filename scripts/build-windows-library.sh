#!/usr/bin/env bash
# Builds one library the Windows program needs (qt6-base, libzip,
# libmicrohttpd or qrencode) for
# 64-bit Windows, from the Debian source package of the same version as the
# host's, so that the host's tools (moc, rcc, uic) and headers match it.
# The result is kept outside the clone, keyed by the version and the build
# options, and reused by every later build and clone on this machine.
# Prints the library's prefix on its last line.
# Usage: build-windows-library.sh qt6-base|libzip|libmicrohttpd|qrencode
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
toolchain="$here/../cmake/mingw-w64-x86_64.cmake"
jobs="${JOBS:-8}"
package="$1"
cache="${TAVRONA_LEXIMA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrona-lexima}"

# Each edit is a sed expression on one file, kept as data so that a change
# of them changes the cache key.
patches=()
build_system=cmake
case "$package" in
qt6-base)
  # Only what the program needs: Core, Gui, Widgets, Print Support (the
  # worksheets), Network (the class session), Test, the windows and
  # offscreen platform plugins; shared, release, no OpenGL. (The session
  # is plain HTTP; the TLS plugin that Qt Network builds is not shipped.)
  name=qt host_dev=qt6-base-dev
  options=(
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON
    -DFEATURE_network=ON -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=ON
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_direct2d=OFF -DFEATURE_vulkan=OFF
    # Debian's source lacks the bundled tablet headers.
    -DFEATURE_tabletevent=OFF
    # Everything bundled: the offscreen plugin needs FreeType, and the mingw
    # sysroot has none of these libraries.
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_jpeg=OFF -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF -DFEATURE_glib=OFF
  )
  # Qt 6.4.2's Windows plugin needs two guards without OpenGL and Direct2D.
  patches=(
    "src/plugins/platforms/windows/qwindowswindow.cpp|s/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(opengl) \&\& QT_CONFIG(dynamicgl)/"
    "src/plugins/platforms/windows/qwindowsintegration.cpp|s/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(direct2d) \&\& QT_CONFIG(directwrite3)/"
    # Print Support reaches for a DirectWrite call that Qt Gui does not
    # export to it under mingw; printed text then takes the generic path.
    "src/printsupport/platform/windows/qprintengine_win.cpp|s/^#if QT_CONFIG(directwrite)$/#if 0 \/\/ QT_CONFIG(directwrite)/"
  )
  ;;
libzip)
  # Zip with deflate, from mingw's zlib; no encryption, no other methods.
  name=libzip host_dev=libzip-dev
  options=(
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF
    -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF
  )
  ;;
libmicrohttpd)
  # The class session's HTTP server: plain HTTP (no TLS), on the threads
  # of the posix-thread compilers (their libwinpthread is shipped anyway).
  name=libmicrohttpd host_dev=libmicrohttpd-dev build_system=autotools
  options=(
    --host=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix
    --enable-shared --disable-static --disable-https --without-gnutls --with-threads=posix
    --disable-doc --disable-examples --disable-curl --disable-nls --disable-postprocessor
    --disable-bauth --disable-dauth --disable-httpupgrade
  )
  ;;
qrencode)
  # The class session's QR code: the library alone, without its tool.
  name=libqrencode host_dev=libqrencode-dev
  options=(-DWITH_TOOLS=NO -DWITH_TESTS=NO)
  ;;
*)
  echo "Bibliothèque inconnue : $package" >&2
  exit 2
  ;;
esac
if [ "$build_system" = cmake ]; then
  options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON "${options[@]}")
fi

source_version="$(dpkg-query -W -f='${source:Version}' "$host_dev")"  # 6.4.2+dfsg-10
version="${source_version%%[+-]*}"
key="$( (printf '%s\n' "$source_version" "${options[@]}" "${patches[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)"
prefix="$cache/$name-$version-win64-$key"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$prefix.build"
rm -rf "$work" "$prefix"
mkdir -p "$work"
cd "$work"

# `apt-get source` needs a deb-src entry; add Debian's own, beside the deb one.
if ! apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx Sources; then
  "$here/add-debian-source-entry.sh"
fi
if ! apt-get source "$package=$source_version" > source.log 2>&1; then
  # Some mirrors serve a package's upstream tarball without its Debian
  # part; the upstream source of the same version is then built as released.
  upstream="$(find . -maxdepth 1 -name "${package}_${version}.orig.tar.*" | head -n1)"
  [ -n "$upstream" ] || { tail -n 20 source.log >&2; exit 1; }
  echo "Partie Debian de $package introuvable : source d'origine $version" >&2
  tar -xf "$upstream"
fi
source_dir="$(find . -mindepth 1 -maxdepth 1 -type d | head -n1)"

for patch in "${patches[@]}"; do
  file="$source_dir/${patch%%|*}"
  before="$(sha256sum < "$file")"
  sed -i "${patch#*|}" "$file"
  if [ "$before" = "$(sha256sum < "$file")" ]; then
    echo "Le correctif ne s'applique plus : $patch" >&2
    exit 1
  fi
done

start=$SECONDS
if [ "$build_system" = cmake ]; then
  cmake -G Ninja -S "$source_dir" -B build \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" > configure.log 2>&1 || { tail -n 60 configure.log >&2; exit 1; }
  cmake --build build -j "$jobs" > build.log 2>&1 || { grep -B2 -A12 -m5 'error' build.log >&2; exit 1; }
  cmake --install build > install.log 2>&1
else
  mkdir build
  (cd build && "../$source_dir/configure" --prefix="$prefix" "${options[@]}") > configure.log 2>&1 \
    || { tail -n 60 configure.log >&2; exit 1; }
  make -C build -j "$jobs" > build.log 2>&1 || { grep -B2 -A12 -m5 'error' build.log >&2; exit 1; }
  make -C build install > install.log 2>&1
fi
echo "$package $version pour Windows construit en $((SECONDS - start)) s" >&2

touch "$prefix/.complete"
cd /
rm -rf "$work"
echo "$prefix"
