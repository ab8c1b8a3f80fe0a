# Posting the game's window what the system and a person's keys post it, at the moment a
# scenario says, through one kelvoru_post_to_game process started beforehand (a Windows
# program takes a good part of a second to start). Source after lib.sh.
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
