#!/usr/bin/env bash
# setup.sh's install of missing packages, as root and as an ordinary user
# with no sudo, with a sudo that refuses and with one that lets them in; the
# lists a script names besides the first in the same one install; ser2net's
# system service stopped once ser2net is installed: SOURCE is the source tree.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: setup_test.sh SOURCE" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts" "$work/bin"
cp "$1/scripts/setup.sh" "$work/scripts/"
printf '# two packages no machine has\nkorvel-absent-a\nkorvel-absent-b\n' >"$work/scripts/debian-packages"
printf '# what testing needs\nkorvel-absent-c\n' >"$work/scripts/debian-packages-test"
printf 'korvel-absent-d\n' >"$work/scripts/debian-packages-windows"
# A PATH of only what setup.sh runs, so a sudo of the machine stays out.
for tool in dirname grep sed; do ln -s "$(command -v "$tool")" "$work/bin/"; done
printf '#!/bin/sh\necho "$KORVEL_TEST_UID"\n' >"$work/bin/id"
# A machine with none of the packages (ser2net included).
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
for tool in apt-get systemctl update-rc.d invoke-rc.d; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/ran"\n' "$tool" "$work" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done
chmod +x "$work/bin/id" "$work/bin/dpkg-query"
refusing_sudo='echo "Sorry, user newcomer may not run sudo on this host." >&2; exit 1'
allowing_sudo='echo "sudo $*" >>"'$work'/ran"'

failed=0
# case NAME UID SUDO_SCRIPT (none: no sudo) STATUS RAN SAID [ARGUMENTS]
case_() {
  local name=$1 uid=$2 sudo=$3 status=$4 ran=$5 said=$6 arguments=${7:-}
  rm -f "$work/bin/sudo" "$work/ran"
  if [ "$sudo" != none ]; then
    printf '#!/bin/sh\n%s\n' "$sudo" >"$work/bin/sudo"
    chmod +x "$work/bin/sudo"
  fi
  local out got
  out=$(KORVEL_TEST_UID=$uid PATH="$work/bin" "$BASH" -c \
    'source "$1/scripts/setup.sh" && korvel_install_packages $2' _ "$work" "$arguments" 2>&1 >/dev/null)
  got=$?
  local actual_ran
  actual_ran=$(cat "$work/ran" 2>/dev/null)
  if [ $got -ne "$status" ] || [ "$actual_ran" != "$ran" ] || [ "$out" != "$said" ]; then
    printf 'FAIL %s: status %s (expected %s)\nran:\n%s\nexpected:\n%s\nsaid:\n%s\nexpected:\n%s\n' \
      "$name" $got "$status" "$actual_ran" "$ran" "$out" "$said" >&2
    failed=1
  fi
}

packages="korvel-absent-a korvel-absent-b"
needs_root() {
  printf '%sMissing Debian packages: %s\nInstalling them needs root, and %s. As root, run:\n  apt-get install %s\nthen run this script again.' \
    "${2:-}" "$packages" "$1" "$packages"
}
installed="apt-get update -q
apt-get install -y -q $packages"

case_ root 0 none 0 "$installed" ""
case_ no_sudo 1000 none 1 "" "$(needs_root "sudo is not installed")"
case_ sudo_refuses 1000 "$refusing_sudo" 1 "" \
  "$(needs_root "sudo refused" "Sorry, user newcomer may not run sudo on this host.
")"
case_ sudo_allows 1000 "$allowing_sudo" 0 "sudo -v
sudo apt-get update -q
sudo apt-get install -y -q $packages" ""

# Every list a script needs is named at once, the ones after the first too.
packages="korvel-absent-a korvel-absent-b korvel-absent-c korvel-absent-d"
case_ lists_in_one_go 1000 none 1 "" "$(needs_root "sudo is not installed")" "@test @windows"

# ser2net's own service would serve the serial ports to every local user.
packages="korvel-absent-a korvel-absent-b ser2net"
if [ -d /run/systemd/system ]; then
  quieted="systemctl disable --now --quiet ser2net.service"
else
  quieted="update-rc.d ser2net disable
invoke-rc.d ser2net stop"
fi
case_ ser2net_service_stopped 0 none 0 "apt-get update -q
apt-get install -y -q $packages
$quieted" "" ser2net
exit $failed
