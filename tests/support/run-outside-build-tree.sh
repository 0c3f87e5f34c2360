#!/bin/sh
# Runs PROGRAM [ARGS...] from a copy in a fresh folder out of the build tree,
# where it finds none of the parts the build made.
set -e
program=${1:?usage: run-outside-build-tree.sh PROGRAM [ARGS...]}
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/bin"
cp "$program" "$folder/bin/"
"$folder/bin/$(basename "$program")" "$@"
