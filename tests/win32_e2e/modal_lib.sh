# The system's modal loops for the game's window, opened and ended at the moment a
# scenario says through poster_lib.sh's tool, and the computer's answer looked for
# meanwhile. Source after lib.sh and board_lib.sh.
source "$(dirname "${BASH_SOURCE[0]}")/poster_lib.sh"

# ball_taken: the click on the middle cell played there (the computer may have answered
# already, on a loaded machine).
ball_taken() { [ "$(board_state | cut -c5)" = b ]; }

# wait_for_first_cross START: waits up to three answer delays for the computer's first cross, looking at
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
        [ "$CROSS_TO" -lt $((3 * ANSWER_MS)) ] || fail "no cross within $((3 * ANSWER_MS)) ms: the board is $BOARD"
        CROSS_FROM=$from
    done
}

# expect_cross_in_a_second WHAT: the cross wait_for_first_cross found came about the
# answer's delay after the click.
expect_cross_in_a_second() {
    note "$1 the cross came $CROSS_FROM to $CROSS_TO ms after the click's release"
    [ "$CROSS_TO" -ge $((ANSWER_MS * 4 / 5)) ] || fail "$1 the cross was there $CROSS_TO ms after the click"
    [ "$CROSS_FROM" -le $((ANSWER_MS * 7 / 5)) ] || fail "$1 there was no cross yet $CROSS_FROM ms after the click"
    [ "$(count_letter "$BOARD" x) $(count_letter "$BOARD" b)" = "1 1" ] || fail "the board is $BOARD"
}
