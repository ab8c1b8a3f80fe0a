#!/usr/bin/env bash
# Started minimised, as a shortcut set to run minimised starts it or `start /min` does:
# the window comes up minimised and never shows before it is restored; restored, it is
# the start screen, drawn whole; its minimise button minimises it again, and its close
# button ends the game.
#
#   minimised_start.sh start-min    through Wine's `start /min`
#   minimised_start.sh SHOW         through a launcher's STARTUPINFO (SHOW: 7 for
#                                   SW_SHOWMINNOACTIVE, as a shortcut's "Minimised")
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/board_lib.sh"
source "$(dirname "$0")/dpi_lib.sh"
source "$(dirname "$0")/poster_lib.sh"

start_xvfb
start_window_manager
[ -f "${KELVORU_BIN:-}" ] || fail "KELVORU_BIN does not name Kelvoru.exe"
wineserver -k 2>/dev/null || true
wineserver -w
game=$(winepath -w "$KELVORU_BIN")
if [ "$1" = start-min ]; then
    # /wait: start ends with the game, with its exit status.
    wine start /wait /min "$game" >"$E2E_TMP/game.log" 2>&1 &
else
    [ -f "${KELVORU_LAUNCH_SHOWN:-}" ] || fail "KELVORU_LAUNCH_SHOWN does not name kelvoru_launch_shown.exe"
    wine "$KELVORU_LAUNCH_SHOWN" "$1" "$game" >"$E2E_TMP/game.log" 2>&1 &
fi
GAME_PID=$!
E2E_PIDS+=("$GAME_PID")
# It finds the window as soon as it is made.
launch_poster

game_window_made() { xdotool search --name '^Kelvoru$' >/dev/null; }
wait_until "$START_SECONDS" game_window_made || fail "no Kelvoru window was made"
GAME_WINDOW=$(xdotool search --name '^Kelvoru$' | head -n1)
window_state() { xprop -id "$GAME_WINDOW" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
iconic() { [ "$(window_state)" = Iconic ]; }
normal() { [ "$(window_state)" = Normal ]; }

# From the window's making on, never shown: looked at until the game has shown it
# minimised and gone on to its messages (it answers one sent to it), its start done.
started() { poster_ready && iconic && [ "$(ask_game answer)" = answered ]; }
states=""
deadline=$((SECONDS + 30))
while :; do
    state=$(window_state)
    states+="${state:-unmanaged} "
    ! game_window_shown || fail "the window showed; its states were $states"
    ! started 2>/dev/null || break
    [ "$SECONDS" -lt "$deadline" ] || fail "the game did not start minimised; its states were $states"
    sleep 0.05
done
! game_window_shown || fail "the window showed after the game's start; its states were $states"
place=$(ask_game place)
[ "${place%% *}" = minimised ] || fail "Wine has the window $place"
note "started minimised; the window's states were $states"

# restore: through the manager, until the game's window is where the manager shows it,
# as Wine has it too, which is where Wine's input goes to it.
restore() {
    xdotool windowactivate "$GAME_WINDOW" 2>/dev/null || xdotool windowmap "$GAME_WINDOW"
    wait_until "$ANSWER_SECONDS" normal || fail "the window did not come back"
    restored() { [ "$(ask_game place)" = "shown $(window_geometry)" ]; }
    wait_until "$ANSWER_SECONDS" restored || fail "Wine has the window $(ask_game place), the manager shows it at $(window_geometry)"
}
restore
expect_start_window
expect_reference_outside_text 1

click_in_window $(window_point picCmdMin)
wait_until "$ANSWER_SECONDS" iconic || fail "the window is $(window_state), not Iconic, after the minimise button"
restore

close_by_its_button
[ "$WINE_STATUS" = 0 ] || fail "the game's exit status was $WINE_STATUS"
