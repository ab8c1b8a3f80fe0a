#!/usr/bin/env bash
# On a bare X server of two monitors side by side, the game starts on the right one, the
# primary; that monitor is taken away and the screen shrunk to the left one: within a
# second the window is back on the screen, centred where it starts, and takes a click.
# --monitor-only: the monitor alone goes (`xrandr --delmonitor`), the screen keeps its
# size, which the server tells only by the root's ConfigureNotify.
SCREEN_W=2048 SCREEN_H=768
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board_lib.sh"
need_tools xrandr

start_xvfb
xrandr --setmonitor L 1024/271x768/203+0+0 screen >/dev/null
xrandr --setmonitor '*R' 1024/271x768/203+1024+0 none >/dev/null
START_AREA="1024 0 1024 768"
start_game
expect_start_window

xrandr --delmonitor R >/dev/null
if [ "${1:-}" = --monitor-only ]; then
    SCREEN_W=2048
else
    # The left one is primary, and the screen is the left one's size.
    xrandr --delmonitor L >/dev/null
    xrandr --setmonitor '*L' 1024/271x768/203+0+0 screen >/dev/null
    xrandr --newmode left 65 1024 1048 1184 1344 768 771 777 806 >/dev/null
    xrandr --addmode screen left >/dev/null
    xrandr --output screen --mode left --fb 1024x768 >/dev/null
    [ "$(xdotool getdisplaygeometry)" = "1024 768" ] || fail "the screen is $(xdotool getdisplaygeometry)"
    SCREEN_W=1024
fi
START_AREA=""
back() { [ "$(window_geometry | cut -d' ' -f1,2)" = "389 260" ]; }
wait_until "$ANSWER_SECONDS" back || fail "with the right monitor gone the window is at $(window_geometry)"
note "back at $(window_geometry)"
click_cell 4
wait_until "$ANSWER_SECONDS" board_is "....b...." || fail "back on the left monitor, a click on cell 4 gives $(board_state)"
close_by_its_button
