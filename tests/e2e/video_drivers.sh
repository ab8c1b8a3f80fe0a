#!/usr/bin/env bash
# With DISPLAY set the game runs on X11 whatever SDL_VIDEODRIVER names, short of a
# display-less driver chosen on purpose, which is said once on standard error.
source "$(dirname "$0")/lib.sh"

start_xvfb
export SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=wayland-kelvoru-none
start_game
read -r x y w h < <(window_geometry)
[ "$w $h" = "$WINDOW_SIZE" ] || fail "the window is ${w}x$h"
note "with SDL_VIDEODRIVER=wayland the window showed on X11 at $x,$y"
close_by_its_button

# With either, the game says so and runs on until it is told to end.
running() { [ -e "/proc/$1" ] && [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" != Z ]; }
for driver in offscreen dummy; do
    SDL_VIDEODRIVER=$driver "$KELVORU_BIN" >"$E2E_TMP/$driver.log" 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    wait_until "$ANSWER_SECONDS" grep -q 'no window' "$E2E_TMP/$driver.log" || ! running "$pid" ||
        fail "with $driver the game said nothing of having no window: $(cat "$E2E_TMP/$driver.log")"
    running "$pid" || fail "with $driver the game ended: $(cat "$E2E_TMP/$driver.log")"
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$(grep -c 'no window' "$E2E_TMP/$driver.log")" = 1 ] ||
        fail "with $driver it did not say once that there is no window: $(cat "$E2E_TMP/$driver.log")"
    note "$driver: $(cat "$E2E_TMP/$driver.log") (ended by TERM with status $status)"
done
