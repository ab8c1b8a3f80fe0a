#!/usr/bin/env bash
# At start: a 246 x 248 frameless window centred on the screen, titled "Kelvoru", with
# an icon, showing exactly the start screen that the renderer draws without a display.
source "$(dirname "$0")/lib.sh"

[ -x "${KELVORU_RENDER_START:-}" ] || fail "KELVORU_RENDER_START does not name the renderer"
"$KELVORU_RENDER_START" "$E2E_TMP/reference.png"

start_xvfb
start_game

expect_start_window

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
