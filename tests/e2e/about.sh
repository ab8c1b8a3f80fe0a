#!/usr/bin/env bash
# "About" flies the play area apart into the about screen; the address is handed to the
# desktop's opener as one argument; "Назад" brings the board home. With KELVORU_FLIGHT_DIR
# set, a strip of screenshots of both flights is left there to look at.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board_lib.sh"

address="https://olm-software.ru"

# A recording stand-in for the opener, first on PATH. It takes its time, as a browser
# starting does, so a game that waited for it would not answer "Назад" in time.
mkdir -p "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$#" "\$@" >>"$E2E_TMP/opened"
sleep 3
STANDIN
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"

start_xvfb
start_game
window_crop "$E2E_TMP/board-before.png" $(window_rect Image2)
window_crop "$E2E_TMP/about-label-before.png" $(window_rect Label1)

# filmstrip NAME SECONDS: screenshots of the window every 0.1 s, when asked for.
filmstrip() {
    local i
    [ -n "${KELVORU_FLIGHT_DIR:-}" ] || return 0
    mkdir -p "$KELVORU_FLIGHT_DIR"
    for i in $(seq -w 1 $((${2} * 10))); do
        window_screenshot "$KELVORU_FLIGHT_DIR/$1-$i.png"
        sleep 0.1
    done
}
about_screen_gone() { ! about_screen_shown; }
opener_got() { [ "$(cat "$E2E_TMP/opened")" = "$(printf '1\n%s' "$(opened_form_of "$address")")" ]; }

clicked=$EPOCHREALTIME
click_in_window $(window_point Label1)
about_screen_shown && fail "the about screen showed before the flight"
filmstrip out 1
wait_until "$FLIGHT_SECONDS" about_screen_shown || fail "no about screen after the flight"
note "the about screen showed after about $(since "$clicked") ms"

# Cells are covered now: a click where cell 4 was does nothing (the board comes home
# empty below, and a ball would have shown at once).
click_cell 4

click_in_window $(window_point Url)
wait_until "$ANSWER_SECONDS" opener_got || fail "the opener got: $(tr '\n' ' ' <"$E2E_TMP/opened" 2>/dev/null)"
about_screen_shown || fail "the about screen went away after the address was clicked"
note "the opener got $address as its one argument"

click_in_window $(window_point Back)
wait_until "$ANSWER_SECONDS" about_screen_gone || fail "the about labels stayed after \"Назад\""
filmstrip back 1
board_home() {
    window_crop "$E2E_TMP/board-after.png" $(window_rect Image2)
    window_crop "$E2E_TMP/about-label-after.png" $(window_rect Label1)
    [ "$(differing_pixels "$E2E_TMP/board-before.png" "$E2E_TMP/board-after.png")" = 0 ] &&
        [ "$(differing_pixels "$E2E_TMP/about-label-before.png" "$E2E_TMP/about-label-after.png")" = 0 ]
}
wait_until "$FLIGHT_SECONDS" board_home || fail "the board did not come home unchanged"
note "the board is home, and empty: $(board_state)"

# And it plays again.
click_cell 0
wait_until "$ANSWER_SECONDS" board_is "b........" || fail "after the flight a click on cell 0 gives $(board_state)"

close_by_its_button
