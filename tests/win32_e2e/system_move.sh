#!/usr/bin/env bash
# The system's move loop, as the system menu's Move starts it (a posted WM_SYSCOMMAND
# SC_MOVE), right after the ball is placed: while the loop runs the computer's cross
# comes about a second after the click; the pointer moved and Return pressed, the loop
# ends with the window moved as far, and the close button ends the game.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/board_lib.sh"
source "$(dirname "$0")/modal_lib.sh"

start_xvfb
start_game
start_poster
wait_until "$ANSWER_SECONDS" board_is "........." || fail "the board starts as $(board_state)"
read -r x y w h < <(window_geometry)

# A click ends a move loop: the loop starts once the click is taken.
click_cell 4
released=$EPOCHREALTIME
wait_until "$ANSWER_SECONDS" ball_taken || fail "after the click the board is $(board_state)"
post_to_game move
# A move by the keyboard starts with the pointer on the window's top edge.
pointer_on_top() {
    local px py
    read -r px py < <(xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/')
    [ "$px" = $((x + w / 2)) ] && [ "$py" -ge "$y" ] && [ "$py" -lt $((y + 17)) ]
}
wait_until "$ANSWER_SECONDS" pointer_on_top || fail "the move loop did not start: the pointer is at $(xdotool getmouselocation)"

wait_for_first_cross "$released"
expect_cross_in_a_second "in the move loop"

# The loop moves the window with the pointer. Return is posted once the loop has taken
# the move: a posted key is taken before the input still queued.
xdotool mousemove_relative 30 20
moved_in_loop() { [ "$(ask_game place)" = "shown $((x + 30)) $((y + 20)) $w $h" ]; }
wait_until "$ANSWER_SECONDS" moved_in_loop || fail "in the move loop Wine has the window at $(ask_game place), not moved by 30,20"
post_to_game return
geometry_is() { [ "$(window_geometry)" = "$1" ]; }
wait_until "$ANSWER_SECONDS" geometry_is "$((x + 30)) $((y + 20)) $w $h" ||
    fail "after the move loop the window is at $(window_geometry), not $((x + 30)) $((y + 20))"

close_by_its_button
[ "$WINE_STATUS" = 0 ] || fail "the game's exit status was $WINE_STATUS"
