#!/usr/bin/env bash
# korvel-controller started where there is no display says so in one line
# and ends with status 1 (not Qt's abort).
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: no_display_test.sh PROGRAM" >&2; exit 2; }
said=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" 2>&1)
status=$?
expected="korvel-controller: no display; it needs a desktop session (or xvfb-run)"
[ $status -eq 1 ] || { echo "FAIL: status $status, expected 1; it said: $said" >&2; exit 1; }
[ "$said" = "$expected" ] || { echo "FAIL: it said: $said" >&2; exit 1; }
