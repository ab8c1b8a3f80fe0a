#!/usr/bin/env bash
# The window follows a change of its DPI, as when it is moved to a monitor of another
# DPI (WM_DPICHANGED with the rectangle the system suggests): at 192 it takes the
# suggested place at twice its size and shows in every pixel what a window started at
# 192 dpi shows; dragged by its title strip from there it goes exactly as far as the
# pointer; back at 96 it shows its 96-dpi start again in every pixel, and it still plays
# and closes.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/board_lib.sh"
source "$(dirname "$0")/dpi_lib.sh"
source "$(dirname "$0")/poster_lib.sh"

start_xvfb

# What a window started on a 192-dpi screen shows.
set_log_pixels 192
start_game
SCALE=2
wait_until "$ANSWER_SECONDS" scaled_board_is "........." || fail "at 192 dpi the board starts as $(scaled_board_state)"
window_screenshot "$E2E_TMP/started-192.png"
click_scaled $(window_point picCmdClose)
wait_for_exit 5

set_log_pixels 96
start_game
SCALE=1
wait_until "$ANSWER_SECONDS" scaled_board_is "........." || fail "at 96 dpi the board starts as $(scaled_board_state)"
window_screenshot "$E2E_TMP/started-96.png"
start_poster

size192=$(size_at_dpi 192)
send_dpi_change 192 100 60 $size192
wait_until "$ANSWER_SECONDS" geometry_is "100 60 $size192" || fail "at 192 dpi the window is at $(window_geometry), not 100 60 $size192"
SCALE=2
wait_until "$ANSWER_SECONDS" shows_as "$E2E_TMP/started-192.png" ||
    fail "after the change to 192 dpi the window differs from one started at 192 dpi in $(differing_pixels "$E2E_TMP/now-masked.png" "$E2E_TMP/then-masked.png") pixels"
note "at 192 dpi: $(window_geometry), as a window started at 192 dpi"

# The form's place follows the window's: a drag by the title strip moves it exactly as
# far as the pointer, with the point pressed still under the pointer, and is released
# there.
read -r strip_x strip_y < <(window_point strip)
strip_x=$((100 + $(at_scale "$strip_x"))) strip_y=$((60 + $(at_scale "$strip_y")))
xdotool mousemove "$strip_x" "$strip_y"
wait_until "$ANSWER_SECONDS" game_has_pointer_at "$strip_x" "$strip_y" || fail "Wine has the pointer at $(ask_game cursor), not on the title strip"
xdotool mousedown 1
for _ in $(seq 1 30); do xdotool mousemove_relative -- 2 1; done
wait_until "$ANSWER_SECONDS" geometry_is "160 90 $size192" ||
    fail "dragged by 60,30 with the button held the window is at $(window_geometry), not 160 90 $size192"
xdotool mouseup 1
wait_until "$ANSWER_SECONDS" geometry_is "160 90 $size192" || fail "dragged by 60,30 the window is at $(window_geometry), not 160 90 $size192"

send_dpi_change 96 300 200 $WINDOW_SIZE
wait_until "$ANSWER_SECONDS" geometry_is "300 200 $WINDOW_SIZE" || fail "back at 96 dpi the window is at $(window_geometry), not 300 200 $WINDOW_SIZE"
SCALE=1
wait_until "$ANSWER_SECONDS" shows_as "$E2E_TMP/started-96.png" ||
    fail "back at 96 dpi the window differs from its start in $(differing_pixels "$E2E_TMP/now-masked.png" "$E2E_TMP/then-masked.png") pixels"
note "back at 96 dpi: $(window_geometry), as at its start"

click_scaled $(cell_middle 4)
wait_until "$ANSWER_SECONDS" ball_in_the_middle || fail "after a click on the middle cell the board is $(scaled_board_state)"
click_scaled $(window_point picCmdClose)
wait_for_exit 5
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
