#!/usr/bin/env bash
# The window follows a change of the desktop's scale while the game runs, as a person's
# change in the desktop's settings reaches it through XSETTINGS: from 1 to 2 it grows to
# 492 x 496, and back to 1 it is 246 x 248 again; at each a cell takes the ball where
# it shows, and the game goes on where it was.
SCREEN_W=${SCREEN_W:-2560} SCREEN_H=${SCREEN_H:-1600}
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board_lib.sh"

start_xvfb
start_xsettings "$(xsettings_for_scale 1)"
start_game
expect_start_window

# change_scale S: the desktop's settings say S; waits for the window to take it.
change_scale() {
    xsettings_for_scale "$1" >"$XSETTINGS_FILE"
    kill -HUP "$XSETTINGS_PID"
    E2E_SCALE=$1
    local want
    want=$(scaled $WINDOW_SIZE)
    window_is() { [ "$(window_geometry | cut -d' ' -f3,4)" = "$want" ]; }
    wait_until "$ANSWER_SECONDS" window_is || fail "at scale $1 the window is $(window_geometry | cut -d' ' -f3,4), not $want"
    wait_until "$ANSWER_SECONDS" game_window_drawn || fail "at scale $1 the window was not drawn again"
    note "at scale $1: the window at $(window_geometry | awk '{ print $1 "," $2 ", " $3 " x " $4 }')"
}

change_scale 2
click_cell 4
wait_until "$ANSWER_SECONDS" board_is "....b...." || fail "at scale 2 a click on cell 4 gives $(board_state)"
wait_until "$ANSWER_SECONDS" crosses_more_than 0 || fail "the computer did not answer at scale 2"
board=$(board_state)
note "played at scale 2: $board"

change_scale 1
board_is "$board" || fail "back at scale 1 the board is $(board_state), not $board"
free=${board%%.*}
click_cell ${#free}
balls_are() { [ "$(count_letter "$(board_state)" b)" = "$1" ]; }
wait_until "$ANSWER_SECONDS" balls_are 2 || fail "at scale 1 again a click on cell ${#free} gives $(board_state)"
note "played at scale 1 again: $(board_state)"

close_by_its_button
