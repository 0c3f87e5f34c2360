#!/usr/bin/env bash
# Installs BUILD twice into a staging folder, under a prefix with a space, and
# checks the tree (CHECK, with the options after it) and that every installed
# file is in the install manifest, so removing by it leaves nothing behind;
# then once under /usr/local, whose udev rule goes to /etc.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: install_tree_test.sh BUILD CHECK [OPTION...]" >&2; exit 2; }
build=$1 check=$2
shift 2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix="/opt/korvel test"

for round in 1 2; do
  DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >/dev/null
done
"$check" "$@" "$stage$prefix"

outside=$(find "$stage" -mindepth 1 -maxdepth 1 ! -name opt)
[ -z "$outside" ] || { echo "FAIL: installed outside the prefix: $outside" >&2; exit 1; }
# The manifest names the files without the DESTDIR.
listed=$(awk -v stage="$stage" '{print stage $0}' "$build/install_manifest.txt" | sort)
unlisted=$(comm -23 <(find "$stage" ! -type d | sort) <(echo "$listed"))
[ -z "$unlisted" ] || { echo "FAIL: not in the install manifest: $unlisted" >&2; exit 1; }

# The prefix /usr/local is the administrator's own: its rule goes where udev reads it.
rm -rf "${stage:?}"/*
DESTDIR="$stage" cmake --install "$build" --prefix /usr/local >/dev/null
[ -f "$stage/etc/udev/rules.d/70-korvel-processor.rules" ] ||
  { echo "FAIL: no udev rule in /etc/udev/rules.d for the prefix /usr/local" >&2; exit 1; }
