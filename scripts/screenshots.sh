#!/usr/bin/env bash
# Regenerates the window screenshots in docs/ at scale 1 and 2, from a real
# X display (Xvfb with openbox), after one calculation in each window.
# Needs: xvfb xauth openbox xdotool imagemagick, and a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
VORTAN="${VORTAN:-build/app/Vortan}"
OUT=docs

click() {  # window-id x y, in the window's own logical pixels
  xdotool mousemove --window "$1" $(($2 * SCALE)) $(($3 * SCALE)) click 1
  sleep 0.4
}
window() {  # title
  xdotool search --sync --onlyvisible --name "$1" | tail -1
}

for SCALE in 1 2; do
  export DISPLAY=":$((50 + SCALE))"
  Xvfb "$DISPLAY" -screen 0 2600x1700x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  QT_SCALE_FACTOR=$SCALE LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 "$VORTAN" >/dev/null 2>&1 &
  app=$!
  main=$(window "Vortan   v")
  click "$main" 45 20    # LC
  lc=$(window "rezonansowy")
  click "$lc" 168 28     # Oblicz F
  click "$lc" 100 316    # single-layer coil
  click "$lc" 348 316    # toroid
  click "$main" 136 20   # LC-D
  lcd=$(window "LC - dopasowanie")
  click "$lcd" 388 263   # Oblicz
  click "$main" 232 20   # CLC
  clc=$(window "CLC -  dop")
  click "$clc" 144 180   # PI
  click "$clc" 220 180   # Info
  info=$(window "CLC Info")
  # side by side, so that no window hides another
  xdotool windowmove "$main" 0 0
  xdotool windowmove "$lc" 0 $((120 * SCALE))
  xdotool windowmove "$lcd" $((520 * SCALE)) 0
  xdotool windowmove "$clc" $((520 * SCALE)) $((340 * SCALE))
  xdotool windowmove "$info" $((860 * SCALE)) $((340 * SCALE))
  sleep 1
  for pair in "main-window:$main" "lc-window:$lc" "lc-matching-window:$lcd" \
              "l-pi-window:$clc" "info-window:$info"; do
    import -frame -window "${pair#*:}" "$OUT/${pair%%:*}-x$SCALE.png"
  done
  kill "$app" "$wm" "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
done
echo "screenshots written to $OUT/"
