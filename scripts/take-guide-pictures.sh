#!/usr/bin/env bash
# Takes the teacher's guide's pictures of the real windows again, under a
# virtual X server, into resources/guide/images/ (kept in the tree, since
# the guide is built into the program). Run after a change to a window.
#   scripts/take-guide-pictures.sh [BUILD_DIR] [DISPLAY_NUMBER]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
display=${2:-99}
cmake --build "$build" --target guide_pictures
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$build/bin/guide_pictures" "$here/tests/fixtures" "$here/resources/guide/images"
echo "pictures in resources/guide/images"
