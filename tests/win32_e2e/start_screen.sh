#!/usr/bin/env bash
# Kelvoru.exe under Wine at start: a 246 x 248 window centred on the screen, titled
# "Kelvoru", with an icon, and showing the start screen of the Linux renderer in every
# pixel where no text is drawn.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/board_lib.sh"
source "$(dirname "$0")/dpi_lib.sh"

start_xvfb
start_game

expect_start_window

# A task-bar button and no frame: a managed normal window that does not skip the task
# bar, asking the window manager for no decorations.
xwininfo -id "$GAME_WINDOW" | grep -q 'Override Redirect State: no' || fail "the window is override-redirect"
kind=$(xprop -id "$GAME_WINDOW" _NET_WM_WINDOW_TYPE _NET_WM_STATE _MOTIF_WM_HINTS)
grep -q '_NET_WM_WINDOW_TYPE_NORMAL' <<<"$kind" || fail "not a normal window: $kind"
! grep -q 'SKIP_TASKBAR' <<<"$kind" || fail "the window skips the task bar"
grep -q '^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x[0-9a-f]*, 0x[0-9a-f]*, 0x0,' <<<"$kind" ||
    fail "the window asks for decorations: $(grep MOTIF <<<"$kind")"

# Wine's fonts are not the Linux ones; everything else is compared.
expect_reference_outside_text 1
