#!/usr/bin/env bash
# A match as a person plays it: the ball shows at once, alone, and the computer's cross
# about a second later; a game played to its end turns "New" live and raises a score;
# the next game is the computer's to open.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board_lib.sh"

start_xvfb
start_game
wait_until "$ANSWER_SECONDS" board_is "........." || fail "the board starts as $(board_state)"
new_is_live && fail "\"New\" is live at start"
window_crop "$E2E_TMP/scores-before.png" $(scores_rect)

# The first move: the ball at once, the board seen with it alone, no cross before most
# of the answer's delay, then one cross. (A compositor shows the ball a frame or two after the game
# draws it.)
clicked=$EPOCHREALTIME
click_cell 4
board_changed() { seen=$(board_state); [ "$seen" != "........." ]; }
wait_until "$ANSWER_SECONDS" board_changed || fail "the click left the board empty"
[ "$seen" = "....b...." ] || fail "right after the click the board is $seen"
note "the ball showed within $(since "$clicked") ms"
wait_until "$ANSWER_SECONDS" crosses_more_than 0 || fail "no cross came; the board is $(board_state)"
answered=$(since "$clicked")
note "the computer answered after about $answered ms"
[ "$answered" -ge $((ANSWER_MS * 4 / 5)) ] || fail "the cross came after only $answered ms"
board=$(board_state)
[ "$(count_letter "$board" x) $(count_letter "$board" b)" = "1 1" ] || fail "the board is $board"

# Play on, always the first empty cell, until "New" turns live.
for _ in 1 2 3 4; do
    new_is_live && break
    board=$(board_state)
    free=${board%%.*}
    click_cell ${#free}
    wait_until "$ANSWER_SECONDS" crosses_more_than "$(count_letter "$board" x)" || new_is_live || true
done
wait_until "$ANSWER_SECONDS" new_is_live || fail "the game did not end: the board is $(board_state)"
board=$(board_state)
note "game 1 ended as $board"
window_crop "$E2E_TMP/scores-after.png" $(scores_rect)
changed=$(differing_pixels "$E2E_TMP/scores-before.png" "$E2E_TMP/scores-after.png")
# Only a full board may end without a winner.
[ "$changed" != 0 ] || [ "$(count_letter "$board" .)" = 0 ] || fail "the game ended with no score change"

# "New": the board clears, and the computer opens after the answer's delay.
click_in_window $(window_point cmd1)
wait_until "$ANSWER_SECONDS" board_is "........." || fail "after \"New\" the board is $(board_state)"
new_is_live && fail "\"New\" stays live during the game"
wait_until "$ANSWER_SECONDS" crosses_more_than 0 || fail "the computer did not open game 2"
board=$(board_state)
[ "$(count_letter "$board" x) $(count_letter "$board" b)" = "1 0" ] || fail "game 2 opened as $board"
note "the computer opened game 2: $board"

close_by_its_button
