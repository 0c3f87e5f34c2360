# Sourced by the scripts: installs the missing Debian packages, configures and builds.
set -euo pipefail

KORVEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# A build folder given from outside replaces build/; the other presets
# build beside it.
KORVEL_BUILD_GIVEN=${KORVEL_BUILD:-}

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
  if [ "$(id -u)" -ne 0 ]; then
    # sudo -v asks for the password once, as the install would, so a user
    # without sudo or the right to use it hears what to do instead.
    if ! command -v sudo >/dev/null; then
      korvel_needs_root "sudo is not installed" "${missing[@]}"
    elif ! sudo -v; then
      korvel_needs_root "sudo refused" "${missing[@]}"
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

# korvel_needs_root WHY PACKAGE...: says which packages are missing and the
# command that installs them as root, and ends the script.
korvel_needs_root() {
  local why=$1
  shift
  {
    echo "Missing Debian packages: $*"
    echo "Installing them needs root, and $why. As root, run:"
    echo "  apt-get install $*"
    echo "then run this script again."
  } >&2
  exit 1
}

# korvel_build PRESET [BUILD ARGUMENTS...]: configures a preset of
# CMakePresets.json and builds it. KORVEL_BUILD is then its folder: build/
# for "test", build-PRESET for the others (with KORVEL_BUILD set from
# outside: that folder, and that folder-PRESET).
korvel_build() {
  local preset=$1
  shift
  local base=${KORVEL_BUILD_GIVEN:-$KORVEL_ROOT/build}
  if [ "$preset" = test ]; then
    KORVEL_BUILD=$base
  else
    KORVEL_BUILD=$base-$preset
  fi
  (cd "$KORVEL_ROOT" && cmake --preset "$preset" -B "$KORVEL_BUILD" >/dev/null)
  cmake --build "$KORVEL_BUILD" "$@"
}
