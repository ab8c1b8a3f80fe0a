#!/usr/bin/env bash
# A click on the title strip's close button ends the program at once, with status 0.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game

# The close button lies at 225..237 x 3..13 of the window; click its middle.
click_in_window 231 8
wait_for_exit 5
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
note "closed with status 0"
