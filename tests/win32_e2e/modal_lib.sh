# The system's modal loops for the game's window, opened and ended at the moment a
# scenario says by posting what the system and a person's keys post, through one
# kelvoru_post_to_game process started beforehand (a Windows program takes a good part
# of a second to start); and the computer's answer looked for meanwhile. Source after
# lib.sh and board_lib.sh.
#
#   KELVORU_POST_TO_GAME   kelvoru_post_to_game.exe

# start_poster: starts the tool once the game's window shows, and waits until it has
# found the window.
start_poster() {
    [ -f "${KELVORU_POST_TO_GAME:-}" ] || fail "KELVORU_POST_TO_GAME does not name kelvoru_post_to_game.exe"
    coproc POSTER { wine "$KELVORU_POST_TO_GAME" 2>>"$E2E_TMP/poster.log"; }
    E2E_PIDS+=("$POSTER_PID")
    local said=""
    read -r -t 30 said <&"${POSTER[0]}" || true
    [ "$said" = ready ] || fail "kelvoru_post_to_game did not start: $(cat "$E2E_TMP/poster.log")"
}

# post_to_game COMMAND...: posts it (see post_to_game.cpp) and returns once it is posted.
post_to_game() {
    local said=""
    echo "$*" >&"${POSTER[1]}"
    read -r -t 5 said <&"${POSTER[0]}" || true
    [ "$said" = posted ] || fail "cannot post $*: $(cat "$E2E_TMP/poster.log")"
}

# wait_for_first_cross START: waits up to 3 s for the computer's first cross, looking at
# the board again and again. Each look takes a while: the cross came after CROSS_FROM
# (the start of the last look that saw none) and before CROSS_TO (the end of the first
# that saw it), in ms from START, an $EPOCHREALTIME reading. BOARD is the board then.
CROSS_FROM=""
CROSS_TO=""
wait_for_first_cross() {
    local from
    CROSS_FROM=0
    while :; do
        from=$(since "$1")
        BOARD=$(board_state)
        CROSS_TO=$(since "$1")
        [ "$(count_letter "$BOARD" x)" = 0 ] || return 0
        [ "$CROSS_TO" -lt 3000 ] || fail "no cross within 3 s: the board is $BOARD"
        CROSS_FROM=$from
    done
}

# expect_cross_in_a_second WHAT: the cross wait_for_first_cross found came about a second
# after the click.
expect_cross_in_a_second() {
    note "$1 the cross came $CROSS_FROM to $CROSS_TO ms after the click's release"
    [ "$CROSS_TO" -ge 800 ] || fail "$1 the cross was there $CROSS_TO ms after the click"
    [ "$CROSS_FROM" -le 1400 ] || fail "$1 there was no cross yet $CROSS_FROM ms after the click"
    [ "$(count_letter "$BOARD" x) $(count_letter "$BOARD" b)" = "1 1" ] || fail "the board is $BOARD"
}
