#!/usr/bin/env bash
# Start-ups that cannot work say why in the game's own words and nothing else, and exit
# non-zero at once: a display SDL cannot draw into, a display that does not answer, too
# few file descriptors, only a Wayland display, a fontconfig that finds no fonts.
source "$(dirname "$0")/lib.sh"

# expect_refusal NAME PATTERN COMMAND...: runs the game through COMMAND; it must end
# non-zero, print only its own two lines, and match PATTERN; COMMAND ends it (timeout's
# status 124) if it has not after ANSWER_SECONDS.
expect_refusal() {
    local name=$1 pattern=$2 status=0
    shift 2
    "$@" >"$E2E_TMP/$name.log" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "$name: the game started"
    [ "$status" -ne 124 ] || fail "$name: the game hung"
    grep -q "$pattern" "$E2E_TMP/$name.log" || fail "$name: no word of $pattern: $(cat "$E2E_TMP/$name.log")"
    if grep -qv '^kelvoru: \|^To fix: ' "$E2E_TMP/$name.log"; then
        fail "$name: lines not of the game's own: $(cat "$E2E_TMP/$name.log")"
    fi
    note "$name: $(head -n1 "$E2E_TMP/$name.log")"
}

[ -x "${KELVORU_BIN:-}" ] || fail "KELVORU_BIN does not name the game's executable"

expect_refusal bad-display "DISPLAY=:9999 does not answer" \
    env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:9999 timeout "$ANSWER_SECONDS" "$KELVORU_BIN"
expect_refusal wayland-only "needs an X11 display" \
    env -u SDL_VIDEODRIVER -u DISPLAY WAYLAND_DISPLAY=wayland-0 timeout "$ANSWER_SECONDS" "$KELVORU_BIN"
expect_refusal wayland-driver-only "xwayland" \
    env -u DISPLAY SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=wayland-0 timeout "$ANSWER_SECONDS" "$KELVORU_BIN"

SCREEN_DEPTH=8
start_xvfb
expect_refusal depth-8 "colour depth is 8 bits" timeout "$ANSWER_SECONDS" "$KELVORU_BIN"
expect_refusal few-descriptors "too few file descriptors" \
    bash -c 'ulimit -n 16 && exec timeout "$1" "$KELVORU_BIN"' _ "$ANSWER_SECONDS"

SCREEN_DEPTH=30
start_xvfb
expect_refusal depth-30 "colour depth is 30 bits" timeout "$ANSWER_SECONDS" "$KELVORU_BIN"

# A fontconfig configuration that looks for no fonts: installing fonts would not help.
SCREEN_DEPTH=24
start_xvfb
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$E2E_TMP/no-fonts.conf"
expect_refusal no-fonts "fontconfig finds no fonts at all: its configuration FONTCONFIG_FILE=" \
    env FONTCONFIG_FILE="$E2E_TMP/no-fonts.conf" timeout "$ANSWER_SECONDS" "$KELVORU_BIN"
