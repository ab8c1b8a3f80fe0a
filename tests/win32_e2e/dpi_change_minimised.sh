#!/usr/bin/env bash
# A change of DPI while the window is minimised (a monitor's DPI set anew, say): it comes
# back where it was, at the new scale's size, drawn whole at that scale (the Linux
# renderer's start screen at scale 2 in every pixel where no text is drawn), and the
# close button at its new place ends the game.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/board_lib.sh"
source "$(dirname "$0")/dpi_lib.sh"

start_xvfb
start_window_manager
start_game
read -r x y w h < <(window_geometry)

window_state() { xprop -id "$GAME_WINDOW" WM_STATE | sed -n 's/.*window state: //p'; }
iconic() { [ "$(window_state)" = Iconic ]; }
normal() { [ "$(window_state)" = Normal ]; }
click_in_window $(window_point picCmdMin)
wait_until "$ANSWER_SECONDS" iconic || fail "the window is $(window_state), not Iconic, after the minimise button"

size192=$(size_at_dpi 192)
send_dpi_change 192 100 60 $size192
xdotool windowactivate "$GAME_WINDOW" 2>/dev/null || xdotool windowmap "$GAME_WINDOW"
wait_until "$ANSWER_SECONDS" normal || fail "the window did not come back"
wait_until "$ANSWER_SECONDS" geometry_is "$x $y $size192" || fail "restored at 192 dpi the window is at $(window_geometry), not $x $y $size192"
note "restored at $(window_geometry)"

SCALE=2
expect_reference_outside_text 2

click_scaled $(window_point picCmdClose)
wait_for_exit 5
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
