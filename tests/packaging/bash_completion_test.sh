#!/usr/bin/env bash
# Sources korvelctl's bash completion as bash-completion loads it and checks
# what a few partial command lines complete to.
set -uo pipefail
completion=$1
source /usr/share/bash-completion/bash_completion
source "$completion"
failures=0

# The words bash would offer for the command line "$1" (the cursor at its end).
complete_line() {
  COMP_LINE=$1
  COMP_POINT=${#COMP_LINE}
  read -ra COMP_WORDS <<<"$COMP_LINE"
  [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _korvelctl korvelctl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

expect() {
  local got
  got=$(complete_line "$1")
  if [ "$got" != "$2" ]; then
    echo "FAIL: '$1' completes to '$got', not '$2'" >&2
    failures=$((failures + 1))
  fi
}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/preset.txt" "$dir/plain.json"
cd "$dir" || exit 1

expect "korvelctl st" "status store"
expect "korvelctl -v pu" "pull push"
expect "korvelctl --ver" "--verbose --version"
expect "korvelctl plot preset.txt --channel out" "out1 out2 out3 out4"
expect "korvelctl set i" "in1 in2"
expect "korvelctl measure --output out2 --smoothing " "12 3 6 none"
expect "korvelctl set out2 mute " "off on"
expect "korvelctl set out2 band 3 ty" "type"
# The channel after options too; a crossover's types; routing's sources.
expect "korvelctl set --port /dev/pts/3 " "in1 in2 out1 out2 out3 out4"
expect "korvelctl set --usb o" "out1 out2 out3 out4"
expect "korvelctl set out1 hpf 24" "24db-Bessel 24db-Bworth 24db-LR"
expect "korvelctl set out1 lpf 80 48db-B" "48db-Bessel 48db-Bworth"
expect "korvelctl set out1 hpf 80 24db-LR m" "mute"
expect "korvelctl set out1 routing " "in1 in1+in2 in2"
expect "korvelctl set out4 routing " "in1 in1+in2 in2 off"
expect "korvelctl ports --" "--json --port"
expect "korvelctl push --" "--group --port --usb"
expect "korvelctl show --" "--json"
expect "korvelctl show p" "plain.json preset.txt"
expect "korvelctl import f --channel in1 -o pr" "preset.txt"
expect "korvelctl recall " ""
exit $((failures > 0))
