#!/usr/bin/env bash
# Installs the pinned npm packages of the browser tests (from the lock file)
# into the build folder, never into the source tree. No browser is
# downloaded: the tests drive Debian's chromium and firefox-esr.
# Usage: scripts/install-browser-deps.sh [build folder]   (default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
target="$build/tests/browser"
mkdir -p "$target"
if [ -f "$target/node_modules/.package-lock.json" ] \
   && [ "$target/node_modules/.package-lock.json" -nt "$root/tests/browser/package-lock.json" ]; then
  exit 0
fi
cp "$root/tests/browser/package.json" "$root/tests/browser/package-lock.json" "$target/"
cd "$target"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
