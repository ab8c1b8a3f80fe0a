#!/usr/bin/env bash
# On a screen of two monitors side by side, the window starts centred on the primary
# one, wholly inside it, whichever of the two is primary.
SCREEN_W=2048 SCREEN_H=768
source "$(dirname "$0")/lib.sh"
need_tools xrandr

start_xvfb

# check_primary NAME: with monitor NAME (L, the left, or R) primary.
check_primary() {
    local left=L right=R x y w h
    if [ "$1" = L ]; then left='*L'; else right='*R'; fi
    xrandr --setmonitor "$left" 1024/271x768/203+0+0 screen >/dev/null
    xrandr --setmonitor "$right" 1024/271x768/203+1024+0 none >/dev/null
    note "monitors: $(xrandr --listmonitors | sed -n 's/^ *[0-9]*: //p' | awk '{ print $1, $2 }' | paste -sd';')"
    [ "$1" = L ] && START_AREA="0 0 1024 768" || START_AREA="1024 0 1024 768"
    start_game
    read -r x y w h < <(window_geometry)
    read -r ax ay aw ah <<<"$START_AREA"
    [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le $((ay + ah)) ] ||
        fail "with $1 primary the window at $x,$y ($w x $h) is not wholly inside $START_AREA"
    expect_start_window
    click_in_window 231 8
    wait_for_exit 5
    [ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
    xrandr --delmonitor L
    xrandr --delmonitor R
}

check_primary L
check_primary R
