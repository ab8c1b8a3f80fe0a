#!/usr/bin/env bash
# At scale 1.25 (Xft.dpi 120), a click on the first drawn row of the middle cell plays
# there.
E2E_SCALE=1.25 E2E_SCALE_FROM=xrdb
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board_lib.sh"

start_xvfb
start_game
expect_start_window
# The middle cell is drawn over rows 141 to 185 and columns 129 to 173 of the window.
read -r gx gy _ < <(window_geometry)
click_at $((gx + 151)) $((gy + 141))
wait_until "$ANSWER_SECONDS" board_is "....b...." || fail "a click on the middle cell's first drawn row gives $(board_state)"
close_by_its_button
