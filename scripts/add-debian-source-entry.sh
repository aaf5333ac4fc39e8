#!/usr/bin/env bash
# Adds deb-src entries for the Debian archive the machine already installs
# from: the same addresses, suites, components and keys as its deb entries.
set -euo pipefail

if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
dir=/etc/apt/sources.list.d

# deb822 files: each paragraph of a Debian archive whose types hold "deb" is
# repeated as deb-src.
shopt -s nullglob
for list in "$dir"/*.sources; do
  case "$list" in *-deb-src.sources) continue ;; esac
  awk -v RS= -v ORS='\n\n' '/(^|\n)Types:[^\n]*deb( |\n|$)/ && /URIs:[^\n]*debian/ {
      sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$list" \
    | "${sudo_cmd[@]}" tee "${list%.sources}-deb-src.sources" >/dev/null
done
# One-line format.
if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list \
    | "${sudo_cmd[@]}" tee "$dir/sources-deb-src.list" >/dev/null
fi
"${sudo_cmd[@]}" apt-get update -qq
