#!/usr/bin/env bash
# The program driven by real keys on an X server, as a teacher without a
# mouse drives it: the first key leaves the splash (and only leaves it),
# then Tab and the arrows go from row to row of the chooser and Enter
# opens the row's editor.
#   chooser_by_keys_on_x11.sh PROGRAM
set -euo pipefail
program=$1
scratch=$(mktemp -d)
app=
# The server picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$scratch/display") QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8

"$program" &
app=$!
# Each wait is bounded: a window that never comes fails the test.
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
wait_for() {
  for _ in $(seq 100); do shown "$1" && return 0; sleep 0.1; done
  echo "FAIL: no window '$1'; shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
  exit 1
}
# The splash first, alone.
for _ in $(seq 100); do xdotool search --onlyvisible --pid "$app" >/dev/null 2>&1 && break; sleep 0.1; done
if shown "Tavrona Lexima - Exercices"; then echo "FAIL: the chooser came before the splash" >&2; exit 1; fi
xdotool key Return
wait_for "Tavrona Lexima - Exercices"
sleep 0.3
# The key that left the splash opened nothing.
if shown "Tavrona Lexima - Choix multiple"; then echo "FAIL: the splash's key opened an editor" >&2; exit 1; fi
# Choix multiple has the keys; Tab: Mercavia; Down: Mots sur sentier.
xdotool key Tab
xdotool key Down
xdotool key Return
wait_for "Tavrona Lexima - Mercavia, Mots sur sentier"
echo "the chooser was driven by its keys"
