#!/usr/bin/env bash
# The system menu opened right after a click on a cell, as Shift + right click on the
# task bar's button opens it (a posted WM_POPUPSYSTEMMENU): while it stays open the ball
# shows at once, the computer's cross about a second after the click, and the face
# changes at its four-second ticks. Then the menu closes; Alt+Space opens it again and
# Escape closes it; the close button ends the game.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/board_lib.sh"
source "$(dirname "$0")/modal_lib.sh"

start_xvfb
start_game
shown=$EPOCHREALTIME
start_poster
wait_until "$ANSWER_SECONDS" board_is "........." || fail "the board starts as $(board_state)"

# The menu opens at 20,20 on the screen, away from the game's window, over the root's black.
MENU="150x150+20+20"
menu_shown() {
    import -window root -crop "$MENU" +repage "$E2E_TMP/menu.png"
    [ "$(pixels_like "$E2E_TMP/menu.png" 'r + g + b > 0')" -gt 15000 ]
}
menu_gone() { ! menu_shown; }
menu_gone || fail "something shows where the menu will"

click_cell 4
released=$EPOCHREALTIME
# The click reaches the game through the X server and the menu's message through
# Wine's: a menu that opens first takes the click into its own loop, as it should.
wait_until "$ANSWER_SECONDS" ball_taken || fail "$(since "$released") ms after the click, the board is $(board_state)"
post_to_game system-menu 20 20
wait_until "$ANSWER_SECONDS" menu_shown || fail "the system menu did not open"
opened=$(since "$released")
board=$(board_state)
if [ "$board" = "....b...." ]; then
    wait_for_first_cross "$released"
    expect_cross_in_a_second "with the menu open"
else
    # On a loaded machine the menu may show only once the answer is due: then the cross
    # came before it, but not before its second.
    [ "$(count_letter "$board" x) $(count_letter "$board" b)" = "1 1" ] && [ "$opened" -ge $((ANSWER_MS * 4 / 5)) ] ||
        fail "with the menu open, $opened ms after the click, the board is $board"
    note "the menu showed only $opened ms after the click, once the cross had come"
fi
menu_shown || fail "the menu closed by itself"

# The face, watched with the menu open over as many as six ticks, until it has changed
# twice (a face drawn equal to the last one shows no change). Each change comes at a
# tick: changes are whole ticks apart.
window_crop "$E2E_TMP/face-then.png" $(window_rect imgGeneral)
# Each change is known to within a look: it came after the start of the last look that
# saw none (in `froms`) and before the end of the first that saw it (in `tos`), in ms
# since the window showed; a look may take long on a loaded machine.
froms=() tos=()
deadline=$((SECONDS + 25))
from=$(since "$shown")
while [ "${#tos[@]}" -lt 2 ] && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
    look_from=$(since "$shown")
    window_crop "$E2E_TMP/face-now.png" $(window_rect imgGeneral)
    if [ "$(differing_pixels "$E2E_TMP/face-then.png" "$E2E_TMP/face-now.png")" != 0 ]; then
        froms+=("$from")
        tos+=("$(since "$shown")")
        cp "$E2E_TMP/face-now.png" "$E2E_TMP/face-then.png"
    fi
    from=$look_from
done
[ "${#tos[@]}" -gt 0 ] || fail "the face did not change in six ticks with the menu open"
note "with the menu open the face changed between ${froms[*]} and ${tos[*]} ms after the window showed"
if [ "${#tos[@]}" = 2 ]; then
    # The changes' distance lies between these two; a whole number of ticks must too
    # (give or take a quarter second of the timer's own lateness).
    least=$((froms[1] - tos[0] - 250)) most=$((tos[1] - froms[0] + 250))
    ticks=$(((most / FACE_PERIOD_MS) * FACE_PERIOD_MS))
    [ "$ticks" -gt 0 ] && [ "$ticks" -ge "$least" ] ||
        fail "the face changed $least to $most ms apart, not whole ticks of $FACE_PERIOD_MS ms"
fi
menu_shown || fail "the menu closed by itself"

post_to_game cancel-mode
wait_until "$ANSWER_SECONDS" menu_gone || fail "the menu did not close"

# Alt+Space opens it too, at the window's corner: the keys pass through the game's own
# loop to the system. With no window manager the keys go to the window under the
# pointer: the status line's, below where the menu opens.
popup_shown() {
    [ "$(xdotool search --onlyvisible --classname '^kelvoru\.exe$' | grep -cvx "$GAME_WINDOW")" -gt 0 ]
}
popup_gone() { ! popup_shown; }
popup_gone || fail "a window of the game's besides its own shows"
read -r gx gy gw gh < <(window_geometry)
xdotool mousemove $((gx + 120)) $((gy + 235))
wait_until "$ANSWER_SECONDS" game_has_pointer_at $((gx + 120)) $((gy + 235)) || fail "Wine has the pointer at $(ask_game cursor)"
xdotool key alt+space
wait_until "$ANSWER_SECONDS" popup_shown || fail "Alt+Space did not open the system menu"
xdotool key Escape
wait_until "$ANSWER_SECONDS" popup_gone || fail "Escape did not close the system menu"
note "Alt+Space opened the system menu and Escape closed it"

close_by_its_button
[ "$WINE_STATUS" = 0 ] || fail "the game's exit status was $WINE_STATUS"
