#!/usr/bin/env bash
# Under openbox, whose click-to-focus grab holds every press, a release with a move right
# behind it is measured where it happened: the click on an empty cell places the ball.
# (The X server reports such a release at the place the pointer went next.)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board_lib.sh"

start_xvfb
start_window_manager
start_game
balls_are() { [ "$(count_letter "$(board_state)" b)" = "$1" ]; }

for round in 1 2; do
    board=$(board_state)
    free=${board%%.*}
    cell=$([ "$round" = 1 ] && echo 4 || echo ${#free})
    read -r mx my < <(cell_middle "$cell")
    read -r gx gy gw gh < <(window_geometry)
    pointer_to $((gx + mx)) $((gy + my))
    before=$(board_state)
    xdotool mousedown 1 mouseup 1 mousemove_relative -- 0 60
    wait_until "$ANSWER_SECONDS" balls_are $(($(count_letter "$before" b) + 1)) ||
        fail "a release followed by a move placed nothing: $before -> $(board_state)"
    note "a release with a move behind it placed the ball: $(board_state)"
    wait_until "$ANSWER_SECONDS" crosses_more_than "$(count_letter "$before" x)" || fail "the computer did not answer"
done
