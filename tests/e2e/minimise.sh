#!/usr/bin/env bash
# Under a real window manager, the minimise button iconifies the window, and the game
# goes on while it is minimised: a pending computer move is made, and the face changes.
# Restored through the manager, the window comes back where it was. With --once, only
# the first round (the pending move), for the desktops and scales where the face's
# timer has nothing new to show.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board_lib.sh"

once=""
case ${1:-} in
    "") ;;
    --once) once=1 ;;
    *) fail "unknown argument $1" ;;
esac

start_xvfb
start_window_manager
start_game
shown=$EPOCHREALTIME

window_state() { xprop -id "$GAME_WINDOW" WM_STATE | sed -n 's/.*window state: //p'; }
iconic() { [ "$(window_state)" = Iconic ]; }
normal() { [ "$(window_state)" = Normal ]; }
minimise() {
    click_in_window $(window_point picCmdMin)
    wait_until "$ANSWER_SECONDS" iconic || fail "the window is $(window_state), not Iconic, after the minimise button"
}
# The title strip's end, with the two buttons: the same in every state of the game, and
# drawn again once the restored window has been drawn.
buttons_rect() {
    local x y w h sx sy sw sh
    read -r x y w h < <(window_rect picCmdMin)
    read -r sx sy sw sh < <(window_rect picMenu)
    echo "$x $((sy + 1)) $((sx + sw - 1 - x)) $((sh - 2))"
}
window_crop "$E2E_TMP/buttons-shown.png" $(buttons_rect)
buttons_drawn() {
    window_crop "$E2E_TMP/buttons-now.png" $(buttons_rect)
    [ "$(differing_pixels "$E2E_TMP/buttons-shown.png" "$E2E_TMP/buttons-now.png")" = 0 ]
}
restore() {
    xdotool windowactivate "$GAME_WINDOW" 2>/dev/null || xdotool windowmap "$GAME_WINDOW"
    wait_until "$ANSWER_SECONDS" normal || fail "the window did not come back"
    wait_until "$ANSWER_SECONDS" buttons_drawn || fail "the restored window was not drawn"
}
# past SECONDS SINCE: true once SECONDS have gone by since the moment SINCE.
past() { [ "$(since "$2")" -ge "$(awk -v s="$1" 'BEGIN { print int(s * 1000) }')" ]; }
# at_phase SECONDS: waits until SECONDS past the last whole face period since the window
# showed, so that the face's ticks, every period from its start, are well clear.
at_phase() {
    local ms
    ms=$(since "$shown")
    sleep "$(awk -v ms="$ms" -v p="$1" -v period="$FACE_PERIOD_MS" 'BEGIN { d = p * 1000 - ms % period; if (d < 0) d += period; print d / 1000 }')"
}

# The screen where the window was shows something else.
window_gone_from_screen() {
    window_screenshot "$E2E_TMP/place-minimised.png"
    [ "$(differing_pixels "$E2E_TMP/place-shown.png" "$E2E_TMP/place-minimised.png")" -gt 1000 ]
}

# A computer move pending while minimised is still made.
read -r x0 y0 w0 h0 < <(window_geometry)
window_screenshot "$E2E_TMP/place-shown.png"
at_phase 0.6
click_cell 4
clicked=$EPOCHREALTIME
minimise
wait_until "$ANSWER_SECONDS" window_gone_from_screen || fail "the minimised window still shows on the screen"
note "minimised at $x0,$y0 ($w0 x $h0) with the computer to move"
# The move is due the answer's delay after the click: restored well after it, the first drawing
# shows it made. (A minimised window shows nothing to wait for: the margin is for a
# loaded machine, where the game may read the click late.)
wait_until 5 past "$((3 * ANSWER_MS / 1000))" "$clicked"
restore
read -r x1 y1 w1 h1 < <(window_geometry)
note "restored at $x1,$y1 ($w1 x $h1)"
[ "$x1 $y1 $w1 $h1" = "$x0 $y0 $w0 $h0" ] || fail "the window came back at $x1,$y1 ($w1 x $h1)"
board=$(board_state)
[ "$(count_letter "$board" x) $(count_letter "$board" b)" = "1 1" ] ||
    fail "the computer's move was not made while minimised: $board"
note "back with the computer's move made: $board"

# The face: minimised across one tick and looked at at once on return; a face drawn
# equal to the last one hides the change, so a few rounds are allowed.
if [ -z "$once" ]; then
    changed=""
    for round in 1 2 3 4 5 6 7 8; do
        at_phase 1.0
        window_crop "$E2E_TMP/face-before.png" $(window_rect imgGeneral)
        minimise
        at_phase 0.8
        restore
        window_crop "$E2E_TMP/face-after.png" $(window_rect imgGeneral)
        if [ "$(differing_pixels "$E2E_TMP/face-before.png" "$E2E_TMP/face-after.png")" != 0 ]; then
            changed=$round
            break
        fi
    done
    [ -n "$changed" ] || fail "the face never changed while the window was minimised"
    note "the face changed while minimised (round $changed)"
fi

close_by_its_button
