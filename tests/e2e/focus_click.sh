#!/usr/bin/env bash
# Under openbox, a click-to-focus manager, with another program holding the focus: one
# click on an empty cell places the ball and one click on "About" opens the about
# screen, each the first click after coming back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board_lib.sh"

start_xvfb
start_window_manager
start_game
start_other_client

focus_other_client
click_cell 4
wait_until "$ANSWER_SECONDS" board_is "....b...." || fail "the first click on a cell placed nothing: $(board_state)"
note "the first click on a cell placed the ball"
focus_other_client
click_in_window $(window_point Label1)
wait_until "$FLIGHT_SECONDS" about_screen_shown || fail "the first click on \"About\" did not open the about screen"
note "the first click on \"About\" opened the about screen"
