#!/usr/bin/env bash
# A window manager started after the game (a session whose programs start before its
# manager, or a manager restarting) leaves the window frameless: no frame extents, the
# same size, and clicks still land.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board_lib.sh"

start_xvfb
start_game
read -r x0 y0 w0 h0 < <(window_geometry)
start_window_manager
frame_extents() { xprop -id "$GAME_WINDOW" _NET_FRAME_EXTENTS | sed -n 's/.* = //p'; }
wait_until "$ANSWER_SECONDS" sh -c "xprop -id $GAME_WINDOW _NET_FRAME_EXTENTS | grep -q ' = '" ||
    fail "openbox did not take the window on"
[ "$(frame_extents)" = "0, 0, 0, 0" ] || fail "openbox framed the window: extents $(frame_extents)"
read -r x y w h < <(window_geometry)
[ "$w $h" = "$WINDOW_SIZE" ] || fail "the window is ${w}x$h under openbox"
note "frameless under the later openbox at $x,$y (was $x0,$y0)"

click_cell 4
wait_until "$ANSWER_SECONDS" board_is "....b...." || fail "the cell took no mark: the board is $(board_state)"
