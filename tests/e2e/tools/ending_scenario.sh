#!/usr/bin/env bash
# A scenario that ends on purpose, as HOW says (fail: a failed check; error: a command
# failing under set -e; term: waits for TERM; pass: succeeds), after starting Xvfb, the
# window manager WM (strict_wm, i3, openbox or none) and the game as scenarios do. It
# writes what it started to RECORD, for exit_cleanup.sh to look for once it has ended.
#   ending_scenario.sh HOW WM RECORD
source "$(dirname "$0")/../lib.sh"
how=$1
wm=$2
record=$3

start_xvfb
case $wm in
    strict_wm) start_strict_wm refuse ;;
    i3) start_tiling_wm ;;
    openbox) start_window_manager ;;
    none) ;;
    *) fail "no window manager \"$wm\"" ;;
esac
start_game
{
    echo "pid $$"
    echo "session $(ps -o sid= -p $$ | tr -d ' ')"
    echo "folder $E2E_TMP"
    echo "started ${E2E_PIDS[*]}"
} >"$record"

case $how in
    fail) fail "ending on purpose" ;;
    error) sh -c 'exit 5' ;;
    term)
        echo ready >>"$record"
        while :; do sleep 0.05; done
        ;;
    pass) ;;
    *) fail "no way to end \"$how\"" ;;
esac
