#!/usr/bin/env bash
# The stop signals and a display that takes the connection but never answers (a stopped
# X server): the game names the display and exits 1 within 10 s; SIGINT, SIGTERM and
# SIGHUP end it with status 0 while it waits on that display and once it runs.
source "$(dirname "$0")/lib.sh"

start_xvfb

# start_on_silent_display: the game started while the server is stopped.
start_on_silent_display() {
    kill -STOP "$XVFB_PID"
    "$KELVORU_BIN" >"$E2E_TMP/game.log" 2>&1 &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
}

start_on_silent_display
wait_for_exit 10
kill -CONT "$XVFB_PID"
[ "$GAME_STATUS" = 1 ] || fail "on a silent display the game ended with status $GAME_STATUS"
grep -q "DISPLAY=$DISPLAY .*does not answer" "$E2E_TMP/game.log" ||
    fail "the display is not named: $(cat "$E2E_TMP/game.log")"
note "a silent display: $(head -n1 "$E2E_TMP/game.log")"

for signal in INT TERM HUP; do
    start_on_silent_display
    # Long enough to be waiting on the server whatever the machine's load.
    sleep 0.5
    kill -"$signal" "$GAME_PID"
    wait_for_exit 3
    kill -CONT "$XVFB_PID"
    [ "$GAME_STATUS" = 0 ] || fail "SIG$signal during the start: status $GAME_STATUS"

    start_game
    kill -"$signal" "$GAME_PID"
    wait_for_exit 3
    [ "$GAME_STATUS" = 0 ] || fail "SIG$signal while it runs: status $GAME_STATUS"
    note "SIG$signal ends it with status 0, at the start as later"
done
