# One kelvoru_post_to_game process for the scenario, started beforehand (a Windows
# program takes a good part of a second to start): it posts the game's window what the
# system and a person's keys post it at the moment the scenario says, and reads what
# Wine has of the window and the pointer. Source after lib.sh.
#
#   KELVORU_POST_TO_GAME   kelvoru_post_to_game.exe

# launch_poster: starts the tool, which looks for the game's window for up to 10 s;
# poster_ready says when it has found it.
POSTER_READY=""
launch_poster() {
    [ -f "${KELVORU_POST_TO_GAME:-}" ] || fail "KELVORU_POST_TO_GAME does not name kelvoru_post_to_game.exe"
    coproc POSTER { wine "$KELVORU_POST_TO_GAME" 2>>"$E2E_TMP/poster.log"; }
    E2E_PIDS+=("$POSTER_PID")
}

# poster_ready: true once the tool has found the window; waits at most 50 ms to hear it.
# A read that times out partway through the line (the shell reads a pipe a byte at a
# time, and on a busy machine the time can run out between two bytes) keeps what it
# read, which the next call goes on from.
POSTER_SAID=""
poster_ready() {
    [ -z "$POSTER_READY" ] || return 0
    local part="" status=0
    read -r -t 0.05 part <&"${POSTER[0]}" || status=$?
    POSTER_SAID+=$part
    [ "$status" -eq 0 ] || return 1
    [ "$POSTER_SAID" = ready ] || { POSTER_SAID=""; return 1; }
    POSTER_READY=1
}

# start_poster: starts the tool once the game's window shows, and waits until it has
# found the window.
start_poster() {
    launch_poster
    wait_until "$START_SECONDS" poster_ready || fail "kelvoru_post_to_game did not start: $(cat "$E2E_TMP/poster.log")"
}

# ask_game COMMAND: what the tool answers a command that reads (see post_to_game.cpp).
ask_game() {
    local said=""
    echo "$1" >&"${POSTER[1]}"
    read -r -t 10 said <&"${POSTER[0]}" || fail "no answer to $1: $(cat "$E2E_TMP/poster.log")"
    echo "$said"
}

# post_to_game COMMAND...: posts it (see post_to_game.cpp) and returns once it is posted.
post_to_game() {
    local said=""
    echo "$*" >&"${POSTER[1]}"
    read -r -t 5 said <&"${POSTER[0]}" || true
    [ "$said" = posted ] || fail "cannot post $*: $(cat "$E2E_TMP/poster.log")"
}

# game_has_pointer_at X Y: Wine has the pointer at the screen point: the game's thread
# has taken the pointer's moves up to there from the X server.
game_has_pointer_at() { [ "$(ask_game cursor)" = "$1 $2" ]; }
