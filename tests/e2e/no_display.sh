#!/usr/bin/env bash
# Without a display the game refuses to start, says so, and exits non-zero.
source "$(dirname "$0")/lib.sh"

[ -x "${KELVORU_BIN:-}" ] || fail "KELVORU_BIN does not name the game's executable"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$KELVORU_BIN" \
    >"$E2E_TMP/game.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the game started without a display"
[ "$status" -ne 124 ] || fail "the game hung without a display"
grep -q "no display" "$E2E_TMP/game.log" || fail "no word of the display: $(cat "$E2E_TMP/game.log")"
note "refused with status $status: $(head -n1 "$E2E_TMP/game.log")"
