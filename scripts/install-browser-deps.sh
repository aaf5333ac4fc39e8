#!/usr/bin/env bash
# Installs the pinned npm packages of the browser tests (from the lock file).
set -euo pipefail
cd "$(dirname "$0")/../tests/browser"
[ -f package-lock.json ] || exit 0
if [ -d node_modules ] && [ node_modules/.package-lock.json -nt package-lock.json ]; then
  exit 0
fi
npm ci --no-audit --no-fund
