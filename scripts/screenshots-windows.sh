#!/usr/bin/env bash
# Takes the screenshots of the Windows program (docs/windows-*.png): Vortan.exe
# under Wine, with Polish regional settings, on a virtual display with a
# window manager. Every window is opened with the mouse, a value typed into a
# field and a result computed, once with a click and once from the keyboard.
# Usage: scripts/screenshots-windows.sh [build-dir]
# The build directory is the one scripts/test-windows.sh made (build-win).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="$(cd "${1:-build-win}" && pwd)"
OUT=docs
WAIT="${WAIT:-60}"  # seconds allowed for the display or a window

scripts/install-packages.sh xvfb xauth openbox xdotool x11-utils imagemagick locales-all wine64
WINE="$(sed -n 's/^VORTAN_WINE:FILEPATH=//p' "$BUILD_DIR/CMakeCache.txt")"
WINESERVER="$(dirname "$WINE")/wineserver"

TMP=$(mktemp -d)
# the program as installed, with Qt, its plugins and translations beside it
cmake --install "$BUILD_DIR" --prefix "$TMP/Vortan" >/dev/null
export WINEPREFIX="$BUILD_DIR/wine-screenshots"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR

pids=()
stop() {  # ends what this script started, newest first
  "$WINESERVER" -k 2>/dev/null || true
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  pids=()
}
trap 'stop; rm -rf "$TMP"' EXIT

until_ready() {  # what, command...: retries the command every 0.1 s up to WAIT
  local what="$1" tries=$((WAIT * 10))
  shift
  until "$@" >/dev/null 2>&1; do
    if ((--tries <= 0)); then
      echo "$what not ready within $WAIT s" >&2
      exit 1
    fi
    sleep 0.1
  done
}
window() {  # title
  local id
  if ! id=$(timeout "$WAIT" xdotool search --sync --onlyvisible --name "$1"); then
    echo "no window \"$1\" within $WAIT s (the desktop: $BUILD_DIR/windows-failed.png)" >&2
    import -window root "$BUILD_DIR/windows-failed.png" 2>/dev/null || true
    exit 1
  fi
  echo "$id" | tail -1
}
click() {  # window-id x y, in the window's own pixels
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.5
}
type_into() {  # window-id x y text: a click into the field, its text replaced
  click "$1" "$2" "$3"
  # emptied key by key: under Wine a Ctrl held by xdotool is not always seen
  xdotool key End
  xdotool key --delay 30 $(printf 'BackSpace %.0s' $(seq 16))
  xdotool type --delay 60 "$4"
  sleep 0.3
}
display_up() { kill -0 "${pids[-1]}" && xdotool getdisplaygeometry; }
wm_running() { kill -0 "${pids[-1]}" && xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

timeout 300 "$WINE" wineboot --init >/dev/null 2>&1 || true
# Debian's Wine leaves its own fonts (fonts-wine) out of a new prefix; a
# Windows system has them, "MS Sans Serif" of the windows among them.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

number_file="$TMP/display"
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
pids+=($!)
until_ready "a display number" test -s "$number_file"
export DISPLAY=":$(head -1 "$number_file")"
until_ready "display $DISPLAY" display_up
openbox >/dev/null 2>&1 &
pids+=($!)
until_ready "openbox" wm_running

LANGUAGE= LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 "$WINE" "$TMP/Vortan/Vortan.exe" >/dev/null 2>&1 &
pids+=($!)
main=$(window "Vortan   v")

# LC: a capacitance typed with the mouse's click, the frequency computed by a
# click; an inductance with a decimal comma, the frequency from the keyboard
click "$main" 45 20
lc=$(window "rezonansowy")
type_into "$lc" 92 58 "150"
click "$lc" 168 28                  # Oblicz F
type_into "$lc" 92 90 "2,2"
click "$lc" 92 26                   # EditF, then Tab to "Oblicz F" and Space
xdotool key Tab space
sleep 0.5
click "$lc" 100 316                 # single-layer coil
# LC-D: the quality factor typed, computed by a click
click "$main" 136 20
lcd=$(window "LC - dopasowanie")
type_into "$lcd" 92 74 "120"
click "$lcd" 388 263                # Oblicz
# CLC: both resistances and the frequency typed, the PI network computed
click "$main" 232 20
clc=$(window "CLC -  dop")
type_into "$clc" 28 90 "50"
type_into "$clc" 268 90 "1000"
type_into "$clc" 120 24 "7,1"
click "$clc" 144 180                # PI
click "$clc" 220 180                # Info
info=$(window "CLC Info")

# side by side, so that no window hides another
# (the places of the windows' client areas: the title bars above stay on
# the screen)
xdotool windowmove "$main" 10 30
xdotool windowmove "$lc" 10 190
xdotool windowmove "$lcd" 560 30
xdotool windowmove "$clc" 560 420
xdotool windowmove "$info" 920 420
xdotool mousemove 1390 890
sleep 1.5
for pair in "main-window:$main" "lc-window:$lc" "lc-matching-window:$lcd" \
            "l-pi-window:$clc" "info-window:$info"; do
  timeout "$WAIT" import -frame -window "${pair#*:}" "$OUT/windows-${pair%%:*}.png"
done
timeout "$WAIT" import -window root "$TMP/desktop.png"
cp "$TMP/desktop.png" "$BUILD_DIR/windows-desktop.png"
echo "screenshots written to $OUT/windows-*.png (the whole desktop: $BUILD_DIR/windows-desktop.png)"
