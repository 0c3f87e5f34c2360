#!/usr/bin/env bash
# The Windows programs under Wine, as a user meets them: korvel-controller.exe
# in its window against korvel-sim behind ser2net (tcp://), korvelctl.exe on
# the same and on files (byte for byte what the Linux korvelctl gives), the
# sound devices through WASAPI (a private sound server), and the installer's
# silent install, start and uninstall. Runs on an X display
# (xvfb-run) in a Wine prefix of its own:
#   windows_programs_test.sh FOLDER SETUP LINUX_BUILD SAMPLES WORK
# FOLDER: the programs with their DLLs; SETUP: the installer; LINUX_BUILD:
# the Linux build with korvel-sim and korvelctl; SAMPLES: the test samples;
# WORK: an empty folder for the prefix and the files.
set -uo pipefail
[ $# -eq 5 ] || { echo "usage: windows_programs_test.sh FOLDER SETUP LINUX_BUILD SAMPLES WORK" >&2; exit 2; }
folder=$1 setup=$2 linux=$3 samples=$4 work=$5
private_pulse=$(cd "$(dirname "$0")/../support" && pwd)/private-pulse.sh
sim=$linux/sim/korvel-sim
korvelctl=$linux/src/cli/korvelctl
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cd "$work" || exit 2

passed=0 failed=0
# check NAME COMMAND...: one case, passed when COMMAND succeeds.
check() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "[  PASSED  ] $name"
  else
    failed=$((failed + 1))
    echo "[  FAILED  ] $name"
  fi
}

# wait_for SECONDS COMMAND...: COMMAND succeeds within SECONDS.
wait_for() {
  local tenths=$(($1 * 10))
  shift
  while ! "$@" 2>/dev/null; do
    tenths=$((tenths - 1))
    [ $tenths -gt 0 ] || return 1
    sleep 0.1
  done
}

# The X window whose caption is exactly CAPTION.
window_named() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_named "$1")" ]; }
# The colour "R,G,B" at X, Y of the window's client area (Wine draws no
# frame of its own without a window manager, so the client area starts at
# the X window's corner).
pixel_at() {
  local window=$1 x=$2 y=$3 left top
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$X top=$Y
  import -window root -crop "1x1+$((left + x))+$((top + y))" -depth 8 txt:- |
    sed -n 's/^0,0: *(\([0-9]*,[0-9]*,[0-9]*\)).*/\1/p'
}
lamp_is() { [ "$(pixel_at "$1" 25 23)" = "$2" ]; }
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Alt+F4 to the main window, made the active one by a click on the empty
# end of its connection bar (the editor window would take it otherwise).
close_main() {
  click_at "$1" 960 60
  sleep 0.5
  xdotool key alt+F4
}
running() { kill -0 "$1" 2>/dev/null; }
stopped() { ! running "$1"; }

# A fresh prefix: offline, and Arial is Debian's metric-compatible face, as
# fontconfig gives it on Linux.
wineboot --init >wineboot.log 2>&1 || { echo "wineboot failed; see $work/wineboot.log"; exit 1; }
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d "Liberation Sans" \
  /f >/dev/null 2>&1

# serve_sim NAME [ARGUMENT...]: a korvel-sim on a pseudo-terminal, served
# raw by ser2net on a free port, whose address is then in $served; its
# files are NAME.*.
pids=()
finish() {
  [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null
  wineserver -k 2>/dev/null
}
trap finish EXIT
serve_sim() {
  local name=$1 pty port ser2net_pid=
  shift
  "$sim" --fast --state "$work/$name.state" "$@" </dev/null >"$name.out" 2>"$name.log" &
  pids+=($!)
  wait_for 5 test -s "$name.out" || { echo "korvel-sim did not start; see $work/$name.log"; return 1; }
  pty=$(head -n 1 "$name.out")
  for port in $(shuf -i 20000-45000 -n 20); do
    cat >"$name.ser2net.yaml" <<YAML
connection: &korvel
  accepter: tcp,127.0.0.1,$port
  enable: on
  options:
    kickolduser: true
  connector: serialdev,$pty,9600n81,local
YAML
    /usr/sbin/ser2net -n -u -P "$work/$name.ser2net.pid" -c "$name.ser2net.yaml" \
      >"$name.ser2net.log" 2>&1 &
    ser2net_pid=$!
    wait_for 3 bash -c "exec 3<>/dev/tcp/127.0.0.1/$port" && break
    kill "$ser2net_pid" 2>/dev/null
    wait "$ser2net_pid" 2>/dev/null
    ser2net_pid=
  done
  [ -n "$ser2net_pid" ] ||
    { echo "ser2net did not take connections; see $work/$name.ser2net.log"; return 1; }
  pids+=("$ser2net_pid")
  served=tcp://127.0.0.1:$port
}
serve_sim sim || exit 1
tcp=$served

# Each program carries the icon Windows shows for it (the one Qt's windows
# take) and its version.
carries_icon_and_version() {
  local listed
  listed=$(wrestool -l "$1") &&
    grep -q "type=group_icon" <<<"$listed" && grep -q "name='IDI_ICON1'" <<<"$listed" &&
    wrestool -x --raw --type=16 "$1" | strings -el | grep -qx "$2"
}
version=$("$korvelctl" --version | sed -n '1s/.* //p')
for program in korvel-controller korvelctl; do
  check "$program.exe carries its icon and version $version" \
    carries_icon_and_version "$folder/$program.exe" "$version"
done

answers_version() {
  [ "$(wine "$folder/korvel-controller.exe" --version | head -n 1 | tr -d '\r')" = \
    "korvel-controller (Korvel PC Controller) $version" ]
}
check "korvel-controller.exe --version answers on standard output" answers_version

# The main window: its caption and size, the link over tcp://, a Mute click,
# the editor window, and closing it ends the program.
main_caption="Korvel PC Controller V4.3.1_D"
wine "$folder/korvel-controller.exe" --verbose --port "$tcp" >program.out 2>program.log &
program=$!
check "the main window appears" wait_for 60 has_window "$main_caption"
main=$(window_named "$main_caption")
# 985 x 640 outside; the title bar is the window manager's, and there is none.
check "the main window is 985 wide and 617 high below its title bar" \
  test "$(xdotool getwindowgeometry "$main" | sed -n 's/ *Geometry: //p')" = 985x617
check "the lamp is red before connecting" wait_for 10 lamp_is "$main" "255,0,0"
click_at "$main" 91 25
check "connecting over tcp:// turns the lamp green" wait_for 20 lamp_is "$main" "0,125,0"
click_at "$main" 128 402 # In 1's Mute
sleep 1.5
click_at "$main" 214 402 # In 1's Gain: the editor window
check "the editor window opens" wait_for 10 has_window "Korvel PC Controller"
# Its Out 1 tab, and there the measuring box, which asks the sound card for
# its devices as it opens.
click_at "$(window_named "Korvel PC Controller")" 315 17
sleep 1
xdotool key ctrl+shift+m
check "Ctrl+Shift+M on Out 1's page opens its measuring box" wait_for 15 has_window "Measure Out 1"
xdotool key Escape
sleep 0.5
close_main "$main"
check "closing the main window ends the program" wait_for 15 stopped "$program"
check "USB cannot start under Wine, which the log says once" \
  test "$(grep -c 'usb cannot start (.*): the program goes on without USB' program.log)" = 1
running "$program" && kill "$program"

# korvelctl.exe on the processor: what the click did, and the device
# commands, each as the Linux korvelctl answers them.
korvelctl_exe() { wine "$folder/korvelctl.exe" "$@"; }
clicked_mute_arrived() {
  korvelctl_exe pull --port "$tcp" clicked.txt 2>/dev/null &&
    "$korvelctl" show clicked.txt | grep -q '^In 1: .*, muted,'
}
# same_output NAME ARGUMENTS...: both korvelctl end alike with the same bytes.
same_output() {
  local name=$1 status
  shift
  korvelctl_exe "$@" >"win-$name" 2>"win-$name.err"
  status=$?
  "$korvelctl" "$@" >"linux-$name" 2>"linux-$name.err"
  [ $status -eq $? ] && cmp "win-$name" "linux-$name" && [ -s "win-$name" -o $status -ne 0 ]
}
same_pull() {
  korvelctl_exe pull --port "$tcp" win-pulled.txt 2>/dev/null &&
    "$korvelctl" pull --port "$tcp" linux-pulled.txt 2>/dev/null &&
    cmp win-pulled.txt linux-pulled.txt
}
check "korvelctl.exe pull over tcp:// reads the mute the click sent" clicked_mute_arrived
check "korvelctl.exe set over tcp://" korvelctl_exe set --port "$tcp" "In 2" gain -3.5 mute on
check "korvelctl.exe status over tcp:// says what Linux says" same_output status status --port "$tcp"
check "korvelctl.exe pull over tcp:// writes what Linux writes" same_pull
# The tcp:// socket is in the programs' network part, loaded on the first
# tcp:// port: the programs themselves import no Qt Network.
# imports_network FILE: 0 if it imports Qt Network, 1 if not, 2 if unreadable.
imports_network() {
  local imports
  imports=$(x86_64-w64-mingw32-objdump -p "$1") || return 2
  grep -qix Qt6Network.dll < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$imports")
}
imports_no_network() {
  imports_network "$1"
  [ $? -eq 1 ]
}
check "korvel_network.dll carries the socket on Qt Network" \
  imports_network "$folder/korvel_network.dll"
for program in korvel-controller korvelctl; do
  check "$program.exe imports no Qt Network (the network part does)" \
    imports_no_network "$folder/$program.exe"
done

# The file commands, byte for byte (CR LF where the files have it).
cp "$samples/room-eq-filters.txt" "$samples/woofer-nearfield.frd" .
"$korvelctl" show --json win-pulled.txt >settings.json
check "default" same_output default default
check "show --json" same_output show show --json win-pulled.txt
check "encode" same_output encode encode settings.json
check "import" same_output import import room-eq-filters.txt --channel "Out 1" -o -
check "response" same_output response response win-pulled.txt
check "response with a measurement" same_output response-measured response win-pulled.txt \
  --measurement woofer-nearfield.frd --channel "Out 1"
check "a missing file fails as on Linux" same_output missing show no-such-file.txt

# The sound card: RtAudio on WASAPI (and DirectSound), in the programs' sound
# part (korvel_sound.dll), which they load when they first need a card, and
# Media Foundation (which WASAPI's streams need and Windows' "N" editions
# lack) loaded only when used. With no sound driver in Wine the
# listing says so in words; with Wine's PulseAudio driver on a private sound
# server it lists that server's sinks and sources, as Windows lists its
# endpoints; without Media Foundation the programs start, and the listing
# says what is missing. (A whole take through Wine's WASAPI works, but on
# two loaded cores it now and then records nothing or a disturbed start:
# not a case here.)
imports_sound() {
  local imports
  imports=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p') &&
    grep -qix dsound.dll <<<"$imports" && ! grep -qix mfplat.dll <<<"$imports" &&
    grep -qix mfplat.dll < <(strings "$1")
}
check "korvel_sound.dll carries the sound card (DirectSound imported, Media Foundation when used)" \
  imports_sound "$folder/korvel_sound.dll"
imports_no_sound() {
  ! x86_64-w64-mingw32-objdump -p "$1" | grep -qiE 'DLL Name: (dsound|librtaudio.*)\.dll'
}
for program in korvel-controller korvelctl; do
  check "$program.exe imports no sound library (the sound part does)" \
    imports_no_sound "$folder/$program.exe"
done
wine_audio() {
  wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /t REG_SZ /d "$1" /f >/dev/null 2>&1
}
no_sound_in_words() {
  korvelctl_exe measure --devices >no-sound.out 2>no-sound.err
  [ $? -eq 1 ] && [ ! -s no-sound.out ] && grep -qi 'no sound' no-sound.err
}
wine_audio ""
check "korvelctl.exe measure --devices without a sound driver says so in words" no_sound_in_words
pulse=$work/pulse
"$private_pulse" "$pulse" >pulse.log 2>&1 &
pids+=($!)
wait_for 15 test -S "$pulse/run/native" || echo "the private sound server did not start; see $work/pulse.log"
# From here on every program reaches that server.
set -a
source "$pulse/environment"
set +a
wine_audio pulse
lists_pulse_devices() {
  korvelctl_exe measure --devices >devices.out &&
    grep -q '^korvel_play .*(0 in, 2 out' devices.out && grep -q '^korvel_mic .*(2 in, 0 out' devices.out
}
check "korvelctl.exe measure --devices lists the sound server's devices through WASAPI" \
  lists_pulse_devices
without_media_foundation() {
  WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mfplat=d" korvelctl_exe measure --devices \
    >no-mf.out 2>no-mf.err
  [ $? -eq 1 ] && grep -q "needs Windows' Media Foundation" no-mf.err &&
    WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mfplat=d" wine "$folder/korvel-controller.exe" --version \
      >no-mf-version.out &&
    grep -q '^korvel-controller ' no-mf-version.out
}
check "without Media Foundation the programs start and korvelctl.exe says what is missing" \
  without_media_foundation

# The installer: silent, for this user, and the uninstaller leaves nothing.
user=$(id -un)
programs=$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Korvel\ PC\ Controller
start_menu=$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
wine "$setup" /S
wineserver -w
check "the installer puts the programs in the user's Programs folder" \
  test -f "$programs/korvel-controller.exe" -a -f "$programs/platforms/qwindows.dll"
check "the installer adds a Start-menu entry" test -f "$start_menu/Korvel PC Controller.lnk"
wine "$programs/korvel-controller.exe" >installed.out 2>installed.log &
installed=$!
check "the installed program starts" wait_for 60 has_window "$main_caption"
close_main "$(window_named "$main_caption")"
wait_for 15 stopped "$installed" || kill "$installed"
wine "$programs/uninstall.exe" /S
wineserver -w
# The uninstaller runs from a copy of itself, which goes on after the first ends.
wait_for 20 test ! -e "$programs"
check "the uninstaller removes the programs' folder" test ! -e "$programs"
check "the uninstaller removes the Start-menu entry" test ! -e "$start_menu/Korvel PC Controller.lnk"
no_uninstall_entry() {
  ! wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KorvelController' \
    >/dev/null 2>&1
}
nothing_in_program_files() {
  [ -z "$(find "$WINEPREFIX/drive_c/Program Files" "$WINEPREFIX/drive_c/Program Files (x86)" \
    -iname '*korvel*')" ]
}
check "the uninstaller removes its registry entry" no_uninstall_entry
check "nothing is left in Program Files" nothing_in_program_files

echo "windows programs: $passed passed, $failed failed"
[ $failed -eq 0 ]
