#!/usr/bin/env bash
# Another client destroys the game's window: the server's refusals of the game's later
# requests are named, and the game runs on and ends with status 0. The server going away
# ends the game with status 1 and a line naming the display.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game
xdotool windowclose "$GAME_WINDOW"
# The game's next requests about the window are refused: it stays up through them.
wait_until 5 grep -q "refused a request" "$E2E_TMP/game.log" ||
    fail "no word of the refused requests: $(cat "$E2E_TMP/game.log")"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended when its window was destroyed"
kill -TERM "$GAME_PID"
wait_for_exit 5
[ "$GAME_STATUS" = 0 ] || fail "without its window the game ended with status $GAME_STATUS"
note "its window destroyed, it ran on and ended with status 0"

start_game
kill -TERM "$XVFB_PID"
wait_for_exit 5
[ "$GAME_STATUS" = 1 ] || fail "the display gone, the game ended with status $GAME_STATUS"
grep -q "connection to the X display DISPLAY=$DISPLAY was lost" "$E2E_TMP/game.log" ||
    fail "no word of the lost display: $(cat "$E2E_TMP/game.log")"
note "the display gone: $(tail -n1 "$E2E_TMP/game.log")"
