#!/usr/bin/env bash
# Kelvoru.exe on a screen of DPI 192 or 144, in a Wine prefix of its own: the window is
# the form at that scale (492 x 496 at 192, 369 x 372 at 144), centred on the screen,
# titled "Kelvoru" with an icon; at 192 it shows the Linux renderer's start screen at
# scale 2 in every pixel where no text is drawn (each 96-dpi pixel a sharp 2 x 2
# block); a click on the board plays there, the computer answers, and the close button
# ends the game.
#
#   high_dpi.sh DPI
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/board_lib.sh"
source "$(dirname "$0")/dpi_lib.sh"

dpi=${1:-}
case $dpi in
    192 | 144) size=$(size_at_dpi "$dpi") ;;
    *) fail "no expected window size at DPI '$dpi'" ;;
esac
SCALE=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')

set_log_pixels "$dpi"
start_xvfb
start_game

read -r x y w h < <(window_geometry)
note "at $dpi dpi the window is at $x,$y, $w x $h"
[ "$w $h" = "$size" ] || fail "the window is $w x $h, not ${size/ / x }"
[ "$x $y" = "$(((SCREEN_W - w) / 2)) $(((SCREEN_H - h) / 2))" ] || fail "the window at $x,$y is not centred"
expect_title_and_icon '[0-9]* x [0-9]*'
note "icons: $ICONS"

[ "$dpi" = 192 ] && expect_reference_outside_text 2

wait_until "$ANSWER_SECONDS" scaled_board_is "........." || fail "the board starts as $(scaled_board_state)"
click_scaled $(cell_middle 4)
wait_until "$ANSWER_SECONDS" ball_in_the_middle || fail "after a click on the middle cell the board is $(scaled_board_state)"
wait_until "$ANSWER_SECONDS" scaled_crosses_more_than 0 || fail "the computer did not answer: the board is $(scaled_board_state)"
note "the board after one move each: $(scaled_board_state)"

click_scaled $(window_point picCmdClose)
wait_for_exit 5
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
