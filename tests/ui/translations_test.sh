#!/usr/bin/env bash
# translations_test.sh LUPDATE LRELEASE SOURCE... -- TS...: fails when a shipped
# translation lacks a text the sources mark, or holds one unfinished. Each
# file is brought up to date with the sources in a copy (the repository's is
# left as it is), then built; the build reports what is not finished.
set -euo pipefail
lupdate=$1 lrelease=$2
shift 2
sources=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  sources+=("$1")
  shift
done
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || { echo "no translation files given" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  # lupdate warns of classes it cannot see in other folders; the marks are
  # what it reads.
  "$lupdate" -silent "${sources[@]}" -extensions cpp,h -no-obsolete -locations none \
    -tr-function-alias QT_TRANSLATE_NOOP+=KORVEL_TRANSLATE_NOOP -ts "$work/$name" 2>/dev/null
  report=$("$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm")
  if ! grep -q ' 0 unfinished)' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
    echo "$name is not complete: $report"
    grep -B1 'type="unfinished"' "$work/$name" | grep '<source>' || true
    status=1
  fi
done
[ $status -eq 0 ] && echo "every translation complete: $*"
exit $status
