#!/usr/bin/env bash
# korvel-controller under a QT_SCALE_FACTOR at which its main window would not
# fit the screen (offscreen: 800 x 800) says so once and starts at a scale
# that fits; a scale that fits says nothing.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: screen_too_small_test.sh PROGRAM" >&2; exit 2; }
run() {
  env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$1" KORVEL_SERIAL_PORTS=/nonexistent \
    KORVEL_REPORT_FIRST_PAINT="$(date +%s%N)" "$2" 2>&1 >/dev/null | grep '^korvel-controller:'
}
said=$(run 2 "$1")
expected="korvel-controller: at QT_SCALE_FACTOR=2 the main window (1970 x 1280) is larger than the screen (800 x 800); using 1"
[ "$said" = "$expected" ] || { echo "FAIL: at 2 it said: $said" >&2; exit 1; }
said=$(run 0.75 "$1")
[ -z "$said" ] || { echo "FAIL: at 0.75 it said: $said" >&2; exit 1; }
