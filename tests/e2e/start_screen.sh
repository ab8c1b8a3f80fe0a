#!/usr/bin/env bash
# At start: a 246 x 248 frameless window centred on the screen, titled "Kelvoru", with
# an icon, showing exactly the start screen that the renderer draws without a display.
source "$(dirname "$0")/lib.sh"

[ -x "${KELVORU_RENDER_START:-}" ] || fail "KELVORU_RENDER_START does not name the renderer"
"$KELVORU_RENDER_START" "$E2E_TMP/reference.png"

start_xvfb
start_game

read -r x y w h < <(window_geometry)
note "window at $x,$y, $w x $h"
[ "$w $h" = "246 248" ] || fail "the window is $w x $h, not 246 x 248"
[ "$x $y" = "$(((SCREEN_W - 246) / 2)) $(((SCREEN_H - 248) / 2))" ] || fail "the window at $x,$y is not centred"

props=$(xprop -id "$GAME_WINDOW" WM_NAME _NET_WM_NAME _NET_WM_ICON)
grep -q '^WM_NAME([A-Z_]*) = "Kelvoru"$' <<<"$props" || fail "WM_NAME: $(grep WM_NAME <<<"$props")"
grep -q '^_NET_WM_NAME(UTF8_STRING) = "Kelvoru"$' <<<"$props" || fail "no _NET_WM_NAME \"Kelvoru\""
grep -q 'Icon (32 x 32)' <<<"$props" || fail "no 32 x 32 _NET_WM_ICON"

# The first drawing follows the first exposure; give it a moment.
matches_reference() {
    window_screenshot "$E2E_TMP/window.png"
    [ "$(differing_pixels "$E2E_TMP/window.png" "$E2E_TMP/reference.png")" = 0 ]
}
if ! wait_until 3 matches_reference; then
    cp "$E2E_TMP/window.png" "${E2E_KEEP:-/tmp}/kelvoru-e2e-window.png" 2>/dev/null || true
    fail "the window differs from the reference in $(differing_pixels "$E2E_TMP/window.png" "$E2E_TMP/reference.png") pixels"
fi
note "the window matches the reference picture"
