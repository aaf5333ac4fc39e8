#!/usr/bin/env bash
# Windows of the program read over the desktop's accessibility bus
# (AT-SPI), the way a screen reader reads them (read_over_atspi.py), on a
# virtual X server, a session bus, an accessibility bus and a registry of
# the test's own: nothing of the machine's desktop is used or left behind.
#   read_over_atspi.sh editors PROGRAM KINDS_TSV FIXTURES
#     the item grids and the chooser
#   read_over_atspi.sh session SESSION_ON_LOOPBACK KINDS_TSV FIXTURES
#     a class session's table of results
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${LEXIMA_OWN_BUS:-}" ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  mkdir -m 700 "$scratch/run"
  # The bus launcher puts its socket under the runtime folder, the
  # settings' readers under the others.
  status=0
  LEXIMA_OWN_BUS=$scratch XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config \
    XDG_CACHE_HOME=$scratch/cache XDG_DATA_HOME=$scratch/data \
    timeout -k 10 240 dbus-run-session -- "$0" "$@" || status=$?
  # The launcher, its bus and the registry end with the session bus.
  for _ in $(seq 50); do pgrep -f "$scratch/run" >/dev/null || break; sleep 0.1; done
  left=$(pgrep -f "$scratch/run" || true)
  if [ -n "$left" ]; then
    echo "FAIL: the accessibility bus outlived the test: $(pgrep -af "$scratch/run")" >&2
    kill $left 2>/dev/null || true
    status=1
  fi
  exit $status
fi

# Inside the session bus of our own.
scratch=$LEXIMA_OWN_BUS
# The server picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$scratch/display") LC_ALL=C.UTF-8
# The accessibility bus is started by asking the session bus for its
# address; Qt only joins a bus that is there when the program starts.
dbus-send --session --print-reply --reply-timeout=10000 --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress >/dev/null
# Debian's Python, which has the GObject bindings of the bus' client.
/usr/bin/python3 "$here/read_over_atspi.py" "$@" "$scratch"
