# The end-to-end helpers for the Windows executable under Wine. lib.sh sources this when
# KELVORU_E2E_HOST_LIB names it, so the Linux scenarios run unchanged against Kelvoru.exe.
#
#   KELVORU_BIN   Kelvoru.exe
#   WINEPREFIX    the suite's prefix, made by tests/wine/make_prefix.sh

need_tools wine wineserver
[ -d "${WINEPREFIX:-}" ] || fail "WINEPREFIX does not name the tests' Wine prefix"

# Each scenario has a prefix of its own, so that scenarios run side by side: a prefix has
# one server, which a scenario ends and whose settings (the screen's DPI) it may change.
# It is copied from the suite's prefix at rest (tests/wine/make_prefix.sh), beside it.
SUITE_PREFIX=$WINEPREFIX-at-rest
[ -d "$SUITE_PREFIX" ] || fail "no $SUITE_PREFIX (tests/wine/make_prefix.sh makes it)"
WINEPREFIX=$(mktemp -d "$WINEPREFIX.scenario.XXXXXX")
export WINEPREFIX
bash "$(dirname "${BASH_SOURCE[0]}")/../wine/copy_prefix.sh" "$SUITE_PREFIX" "$WINEPREFIX" ||
    fail "cannot copy the prefix $SUITE_PREFIX"

# The prefix's processes (wineserver, explorer) are ours; lib.sh's clean-up ends them
# first, while the scenario's X server is still there, and then the prefix goes.
e2e_stop_host() {
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    rm -rf "$WINEPREFIX"
}

# start_game: runs Kelvoru.exe under Wine and waits for its window; sets GAME_PID (the
# Windows process itself: wine execs into it) and GAME_WINDOW.
start_game() {
    [ -f "${KELVORU_BIN:-}" ] || fail "KELVORU_BIN does not name Kelvoru.exe"
    # A server left from this scenario's earlier start would still speak to its display.
    wineserver -k 2>/dev/null || true
    wineserver -w
    wine "$KELVORU_BIN" >"$E2E_TMP/game.log" 2>&1 &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
    wait_until "$START_SECONDS" game_window_shown || fail "no Kelvoru window showed"
    GAME_WINDOW=$(xdotool search --onlyvisible --name '^Kelvoru$' | head -n1)
    # Looked at and clicked once drawn, as on Linux (lib.sh's start_game).
    wait_until "$START_SECONDS" game_window_drawn || fail "the Kelvoru window was mapped but never showed on the screen"
}

# wait_for_exit SECONDS: waits for the game's process to end and its window to go. The
# status Wine hands back is no witness of how the program ended, so the end of the
# process is: GAME_STATUS is 0 once it has ended, and WINE_STATUS keeps what Wine said.
GAME_STATUS=""
WINE_STATUS=""
wait_for_exit() {
    wait_for_process_end "$1"
    WINE_STATUS=0
    wait "$GAME_PID" || WINE_STATUS=$?
    ! game_window_shown || fail "the process ended but a Kelvoru window is still shown"
    note "the game's process ended (Wine's status $WINE_STATUS)"
    GAME_STATUS=0
}

# opened_form_of ADDRESS: Wine's shell hands the opener the address in its canonical
# form, with "/" for an empty path (https://host becomes https://host/).
opened_form_of() {
    if [[ $1 =~ ^[a-z]+://[^/]+$ ]]; then printf '%s/' "$1"; else printf '%s' "$1"; fi
}

# set_log_pixels DPI: the DPI of the prefix's screen, for the programs started from now
# on (Wine reads it when its server starts).
set_log_pixels() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    DISPLAY="" wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >"$E2E_TMP/reg.log" 2>&1 || fail "cannot set LogPixels: $(cat "$E2E_TMP/reg.log")"
    wineserver -w
}
