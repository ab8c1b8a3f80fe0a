#!/usr/bin/env bash
# With DISPLAY set the game runs on X11 whatever SDL_VIDEODRIVER names, short of a
# display-less driver chosen on purpose, which is said once on standard error.
source "$(dirname "$0")/lib.sh"

start_xvfb
export SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=wayland-kelvoru-none
start_game
read -r x y w h < <(window_geometry)
[ "$w $h" = "246 248" ] || fail "the window is ${w}x$h"
note "with SDL_VIDEODRIVER=wayland the window showed on X11 at $x,$y"
close_by_its_button

for driver in offscreen dummy; do
    status=0
    SDL_VIDEODRIVER=$driver timeout 2 "$KELVORU_BIN" >"$E2E_TMP/$driver.log" 2>&1 || status=$?
    [ "$status" = 124 ] || fail "with $driver the game ended with status $status: $(cat "$E2E_TMP/$driver.log")"
    [ "$(grep -c 'no window' "$E2E_TMP/$driver.log")" = 1 ] ||
        fail "with $driver it did not say once that there is no window: $(cat "$E2E_TMP/$driver.log")"
    note "$driver: $(cat "$E2E_TMP/$driver.log")"
done
