# Sourced by the scripts: installs the missing Debian packages, configures and builds.
set -euo pipefail

KORVEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# A build folder given from outside replaces build/; the other presets
# build beside it.
KORVEL_BUILD_GIVEN=${KORVEL_BUILD:-}

# korvel_install_packages [@LIST...] [PACKAGE...]: installs, in one go, what
# is missing of scripts/debian-packages (building and running), of each
# scripts/debian-packages-LIST and of the PACKAGEs; without root and sudo it
# names all of them in one list.
korvel_install_packages() {
  local lists=("$KORVEL_ROOT/scripts/debian-packages") wanted=() named=() missing=() package
  for package in "$@"; do
    case $package in
      @*) lists+=("$KORVEL_ROOT/scripts/debian-packages-${package#@}") ;;
      *) named+=("$package") ;;
    esac
  done
  mapfile -t wanted < <(grep -hv '^#' "${lists[@]}" | sed '/^$/d')
  wanted+=("${named[@]}")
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
  case " ${missing[*]} " in *" ser2net "*) korvel_quiet_ser2net "${sudo[@]}" ;; esac
}

# korvel_quiet_ser2net [sudo]: Debian's ser2net starts a system service that
# serves the machine's serial ports on localhost TCP ports to every local
# user, past the serial group's permissions. The tests start a ser2net of
# their own, so the service is stopped and left disabled.
korvel_quiet_ser2net() {
  echo "Stopping and disabling the ser2net system service (the tests run their own)"
  local status=0
  if [ -d /run/systemd/system ]; then
    "$@" systemctl disable --now --quiet ser2net.service || status=$?
  else
    "$@" update-rc.d ser2net disable >/dev/null || status=$?
    # Where a policy forbids services (containers) nothing runs: 101.
    "$@" invoke-rc.d ser2net stop >/dev/null || [ $? -eq 101 ] || status=1
  fi
  [ $status -eq 0 ] ||
    echo "The ser2net service may still run; as root: systemctl disable --now ser2net" >&2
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
# for "test" and "run" (the same build without the tests and benchmarks),
# build-PRESET for the others (with KORVEL_BUILD set from
# outside: that folder, and that folder-PRESET).
korvel_build() {
  local preset=$1
  shift
  local base=${KORVEL_BUILD_GIVEN:-$KORVEL_ROOT/build}
  if [ "$preset" = test ] || [ "$preset" = run ]; then
    KORVEL_BUILD=$base
  else
    KORVEL_BUILD=$base-$preset
  fi
  (cd "$KORVEL_ROOT" && cmake --preset "$preset" -B "$KORVEL_BUILD" >/dev/null)
  cmake --build "$KORVEL_BUILD" "$@"
}
