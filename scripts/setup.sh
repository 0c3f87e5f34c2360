# Sourced by the scripts: installs the missing Debian packages, configures and builds.
set -euo pipefail

KORVEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KORVEL_BUILD=${KORVEL_BUILD:-$KORVEL_ROOT/build}

korvel_install_packages() {
  local wanted=() missing=() package
  mapfile -t wanted < <(grep -v '^#' "$KORVEL_ROOT/scripts/debian-packages" | sed '/^$/d')
  wanted+=("$@")
  for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

korvel_build() {
  cmake -S "$KORVEL_ROOT" -B "$KORVEL_BUILD" -G Ninja "$@" >/dev/null
  cmake --build "$KORVEL_BUILD"
}
