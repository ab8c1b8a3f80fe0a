#!/usr/bin/env bash
# On a screen of two monitors side by side, under openbox, the window starts centred on
# the primary one, wholly inside it, whichever of the two is primary; and a panel across
# the top of the screen takes its height from the area the window is centred in.
SCREEN_W=2048 SCREEN_H=768
source "$(dirname "$0")/lib.sh"
need_tools xrandr xmessage

start_xvfb
start_window_manager

# work_area_holds X Y W H: the desktop's work area holds the rectangle.
work_area_holds() {
    local wx wy ww wh
    IFS=', ' read -r wx wy ww wh _ < <(xprop -root _NET_WORKAREA | sed 's/.* = //')
    [ -n "$wh" ] && [ "$wx" -le "$1" ] && [ "$wy" -le "$2" ] && [ $((wx + ww)) -ge $(($1 + $3)) ] &&
        [ $((wy + wh)) -ge $(($2 + $4)) ]
}

# check_primary NAME X Y W H: with monitor NAME (L, the left, or R) primary, the window
# is centred in X Y W H, the primary monitor cut to the work area.
check_primary() {
    local left=L right=R x y w h ax ay aw ah
    if [ "$1" = L ]; then left='*L'; else right='*R'; fi
    xrandr --setmonitor "$left" 1024/271x768/203+0+0 screen >/dev/null
    xrandr --setmonitor "$right" 1024/271x768/203+1024+0 none >/dev/null
    # openbox takes the new monitors into its work area a moment later.
    wait_until "$ANSWER_SECONDS" work_area_holds "$2" "$3" "$4" "$5" ||
        fail "openbox's work area $(xprop -root _NET_WORKAREA) does not hold $2 $3 $4 $5"
    note "monitors: $(xrandr --listmonitors | sed -n 's/^ *[0-9]*: //p' | awk '{ print $1, $2 }' | paste -sd';');" \
        "work area $(xprop -root _NET_WORKAREA | sed 's/.* = //' | cut -d, -f1-4)"
    START_AREA="$2 $3 $4 $5"
    start_game
    read -r x y w h < <(window_geometry)
    read -r ax ay aw ah <<<"$START_AREA"
    [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] && [ $((y + h)) -le $((ay + ah)) ] ||
        fail "with $1 primary the window at $x,$y ($w x $h) is not wholly inside $START_AREA"
    expect_start_window
    close_by_its_button
    xrandr --delmonitor L >/dev/null
    xrandr --delmonitor R >/dev/null
}

check_primary L 0 0 1024 768
check_primary R 1024 0 1024 768

# A panel 40 pixels high along the top, as a dock that reserves its strip.
xmessage -geometry 2048x40+0+0 -name panel panel >/dev/null 2>&1 &
E2E_PIDS+=("$!")
wait_until "$START_SECONDS" xdotool search --onlyvisible --classname '^panel$' >/dev/null || fail "the panel did not show"
panel=$(xdotool search --onlyvisible --classname '^panel$' | head -n1)
xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL 0,0,40,0,0,0,0,0,0,2047,0,0
wait_until "$ANSWER_SECONDS" sh -c "xprop -root _NET_WORKAREA | grep -q ' = 0, 40, 2048, 728'" ||
    fail "openbox took no work area from the panel: $(xprop -root _NET_WORKAREA)"
check_primary R 1024 40 1024 728
