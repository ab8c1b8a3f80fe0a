#!/usr/bin/env bash
# Under openbox, a click-to-focus manager, with another program holding the focus: one
# click on an empty cell places the ball and one click on "About" opens the about
# screen, each the first click after coming back. A release with a move right behind
# it is measured where it happened: the click still places the ball.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board_lib.sh"

start_xvfb
start_window_manager
start_game
start_other_client

focus_other_client
click_cell 4
wait_until 1 board_is "....b...." || fail "the first click on a cell placed nothing: $(board_state)"
note "the first click on a cell placed the ball"
wait_until 3 crosses_more_than 0 || fail "the computer did not answer: $(board_state)"

board=$(board_state)
free=${board%%.*}
free=${#free}
read -r mx my < <(cell_middle "$free")
read -r gx gy gw gh < <(window_geometry)
xdotool mousemove $((gx + mx)) $((gy + my))
sleep 0.1
xdotool mousedown 1 mouseup 1 mousemove_relative -- 0 60
balls_are() { [ "$(count_letter "$(board_state)" b)" = "$1" ]; }
wait_until 1 balls_are 2 || fail "a release followed by a move placed nothing: $board -> $(board_state)"
note "a release with a move behind it placed the ball: $(board_state)"

focus_other_client
click_in_window 217 205
wait_until 5 about_screen_shown || fail "the first click on \"About\" did not open the about screen"
note "the first click on \"About\" opened the about screen"
