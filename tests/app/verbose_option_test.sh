#!/usr/bin/env bash
# korvel-controller takes --verbose among its arguments and still refuses
# any other, and its help names it.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: verbose_option_test.sh PROGRAM" >&2; exit 2; }
# A runtime folder of its own, so that Qt has nothing to say about it.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
said=$(XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen "$1" --verbose --bogus 2>&1)
status=$?
expected="korvel-controller: unrecognized option '--bogus'
Try 'korvel-controller --help' for more information."
[ $status -eq 2 ] || { echo "FAIL: status $status, expected 2; it said: $said" >&2; exit 1; }
[ "$said" = "$expected" ] || { echo "FAIL: it said: $said" >&2; exit 1; }
"$1" --help | grep -q -- '^ *--verbose  *print the log of the link' ||
  { echo "FAIL: --help does not name --verbose" >&2; exit 1; }
