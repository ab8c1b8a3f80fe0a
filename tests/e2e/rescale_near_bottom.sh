#!/usr/bin/env bash
# On a bare X server the window, dragged near the screen's bottom, takes a tripled scale
# from the desktop's settings: it grows to 738 x 744 and moves up, as little as it must,
# to stay wholly on the screen; and it is drawn there.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_xsettings "$(xsettings_for_scale 1)"
start_game

# Dragged by the title strip until its top is 500 px down.
read -r x0 y0 _ < <(window_geometry)
pointer_to $((x0 + 150)) $((y0 + 8))
pointer_down
for _ in $(seq 1 24); do pointer_by 0 10; done
pointer_up
at_500() { [ "$(window_geometry | cut -d' ' -f2)" = 500 ]; }
wait_until "$ANSWER_SECONDS" at_500 || fail "the drag left the window at $(window_geometry)"
read -r x _ < <(window_geometry)
note "dragged to $(window_geometry | cut -d' ' -f1,2)"

xsettings_for_scale 3 >"$XSETTINGS_FILE"
kill -HUP "$XSETTINGS_PID"
E2E_SCALE=3
on_screen() {
    local gx gy gw gh
    read -r gx gy gw gh < <(window_geometry)
    [ "$gw $gh" = "738 744" ] && [ "$gx" -ge 0 ] && [ "$gy" -ge 0 ] &&
        [ $((gx + gw)) -le "$SCREEN_W" ] && [ $((gy + gh)) -le "$SCREEN_H" ]
}
wait_until "$ANSWER_SECONDS" on_screen || fail "at scale 3 the window is at $(window_geometry), not wholly on the screen"
# As little as it must: the left edge where it was, pulled in from the right only.
[ "$(window_geometry | cut -d' ' -f1,2)" = "$((x < SCREEN_W - 738 ? x : SCREEN_W - 738)) 24" ] ||
    fail "the window moved further than it had to: $(window_geometry)"
wait_until "$ANSWER_SECONDS" game_window_drawn || fail "at scale 3 the window was not drawn again"
note "at scale 3 the window is at $(window_geometry)"
close_by_its_button
