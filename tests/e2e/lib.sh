# Helpers for the end-to-end scenarios: a private Xvfb, the real game in it, and
# looking at and clicking on its window as a person would. Source it from a
# scenario script; every wait is bounded, and everything started is stopped on exit.
#
#   KELVORU_BIN            the game's executable (build/kelvoru)
#   KELVORU_RENDER_START   the start-screen renderer (build/kelvoru_render_start)

set -euo pipefail

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/kelvoru-e2e.XXXXXX")
E2E_PIDS=()         # started here, stopped in reverse order on exit
XVFB_PID=""
GAME_PID=""
GAME_WINDOW=""
SCREEN_W=${SCREEN_W:-1024}
SCREEN_H=${SCREEN_H:-768}
SCREEN_DEPTH=${SCREEN_DEPTH:-24}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

note() { echo "-- $*"; }

# e2e_stop_host: ends what another host's way of starting the game leaves besides the
# processes below (wine_lib.sh replaces it). Nothing on Linux.
e2e_stop_host() { :; }

e2e_cleanup() {
    local status=$?
    # To its end whatever fails in it, so that nothing is left and the status is kept.
    set +e
    local i
    e2e_stop_host
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    # Bounded: whatever has not ended a few seconds after TERM is named and killed.
    local pid deadline=$((SECONDS + 5))
    for pid in "${E2E_PIDS[@]}"; do
        while kill -0 "$pid" 2>/dev/null && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != Z ] &&
            [ "$SECONDS" -lt "$deadline" ]; do
            sleep 0.05
        done
        if kill -0 "$pid" 2>/dev/null && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != Z ]; then
            echo "cleanup: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) did not end on TERM" >&2
            kill -KILL "$pid" 2>/dev/null || true
        fi
    done
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        wait "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ] && [ -s "$E2E_TMP/game.log" ]; then
        echo "game output:" >&2
        sed 's/^/  /' "$E2E_TMP/game.log" >&2
    fi
    rm -rf "$E2E_TMP"
    exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; fails after SECONDS.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds + 1)) start=$EPOCHREALTIME
    while ! "$@" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ] || awk -v s="$start" -v n="$EPOCHREALTIME" -v l="$seconds" 'BEGIN { exit !(n - s > l) }'; then
            return 1
        fi
        sleep 0.05
    done
}

need_tools() {
    local t
    for t in "$@"; do
        command -v "$t" >/dev/null || fail "$t is missing (bash scripts/test.sh installs it)"
    done
}

# start_xvfb: a private X server on a free display; exports DISPLAY.
start_xvfb() {
    need_tools Xvfb xdotool xwininfo xprop import compare
    local fdfile="$E2E_TMP/display"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x${SCREEN_DEPTH}" -noreset -nolisten tcp \
        3>"$fdfile" >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    E2E_PIDS+=("$XVFB_PID")
    wait_until 10 grep -q '^[0-9]' "$fdfile" || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(head -n1 "$fdfile")"
    unset SDL_VIDEODRIVER WAYLAND_DISPLAY
    wait_until 10 xdotool getdisplaygeometry >/dev/null || fail "no answer from $DISPLAY"
    note "Xvfb on $DISPLAY"
}

# start_window_manager: openbox, for scenarios that minimise or need a task bar's view.
start_window_manager() {
    need_tools openbox
    openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
    E2E_PIDS+=("$!")
    wait_until 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not start"
}

# start_tiling_wm: i3, a tiling manager, with no bar and its default rules.
start_tiling_wm() {
    need_tools i3 i3-msg
    printf 'font pango:DejaVu Sans 8\n' >"$E2E_TMP/i3.config"
    i3 -c "$E2E_TMP/i3.config" >"$E2E_TMP/wm.log" 2>&1 &
    E2E_PIDS+=("$!")
    wait_until 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "i3 did not start: $(cat "$E2E_TMP/wm.log")"
}

# start_strict_wm MODE: the suite's own manager that refuses (MODE refuse) or clamps to
# the screen (MODE clamp) every move a client asks for. KELVORU_STRICT_WM names it.
start_strict_wm() {
    [ -x "${KELVORU_STRICT_WM:-}" ] || fail "KELVORU_STRICT_WM does not name the test's window manager"
    "$KELVORU_STRICT_WM" "$1" >"$E2E_TMP/wm.out" 2>"$E2E_TMP/wm.log" &
    E2E_PIDS+=("$!")
    wait_until 10 grep -q ready "$E2E_TMP/wm.out" || fail "strict_wm did not start: $(cat "$E2E_TMP/wm.log")"
}

# start_other_client: another X client in the top-left corner, away from the game,
# holding the focus; sets OTHER_WINDOW.
start_other_client() {
    xmessage -geometry +0+0 -name other "another program" >/dev/null 2>&1 &
    E2E_PIDS+=("$!")
    wait_until 10 xdotool search --onlyvisible --classname '^other$' >/dev/null ||
        fail "the other client did not show"
    OTHER_WINDOW=$(xdotool search --onlyvisible --classname '^other$' | head -n1)
}

# focus_other_client: gives the focus to the other client, through the manager.
focus_other_client() {
    xdotool windowactivate "$OTHER_WINDOW"
    wait_until 3 sh -c '[ "$(xdotool getactivewindow)" = "'"$OTHER_WINDOW"'" ]' ||
        fail "the other client did not take the focus"
}

# start_game: runs the game and waits for its window to show; sets GAME_PID and GAME_WINDOW.
start_game() {
    [ -x "${KELVORU_BIN:-}" ] || fail "KELVORU_BIN does not name the game's executable"
    "$KELVORU_BIN" >"$E2E_TMP/game.log" 2>&1 &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
    wait_until 10 game_window_shown || fail "no Kelvoru window showed"
    GAME_WINDOW=$(xdotool search --onlyvisible --name '^Kelvoru$' | head -n1)
}

game_window_shown() { xdotool search --onlyvisible --name '^Kelvoru$' >/dev/null; }

# window_geometry: "X Y WIDTH HEIGHT" of the game's window on the screen.
window_geometry() {
    xwininfo -id "$GAME_WINDOW" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# expect_start_window: the game's window is 246 x 248, centred on the screen, titled
# "Kelvoru" and with a 32 x 32 icon.
expect_start_window() {
    local x y w h props
    read -r x y w h < <(window_geometry)
    note "window at $x,$y, $w x $h"
    [ "$w $h" = "246 248" ] || fail "the window is $w x $h, not 246 x 248"
    [ "$x $y" = "$(((SCREEN_W - 246) / 2)) $(((SCREEN_H - 248) / 2))" ] || fail "the window at $x,$y is not centred"
    props=$(xprop -id "$GAME_WINDOW" WM_NAME _NET_WM_NAME _NET_WM_ICON)
    grep -q '^WM_NAME([A-Z_]*) = "Kelvoru"$' <<<"$props" || fail "WM_NAME: $(grep WM_NAME <<<"$props")"
    grep -q '^_NET_WM_NAME(UTF8_STRING) = "Kelvoru"$' <<<"$props" || fail "no _NET_WM_NAME \"Kelvoru\""
    grep -q 'Icon (32 x 32)' <<<"$props" || fail "no 32 x 32 _NET_WM_ICON"
}

# click_at X Y [BUTTON]: moves the pointer to the screen point and presses and releases
# there, through the XTest device as a mouse would (never a synthetic --window event).
click_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.05
    xdotool mousedown "${3:-1}"
    sleep 0.05
    xdotool mouseup "${3:-1}"
}

# click_in_window X Y [BUTTON]: the same, at a point measured from the window's corner.
click_in_window() {
    local gx gy gw gh
    read -r gx gy gw gh < <(window_geometry)
    click_at $((gx + $1)) $((gy + $2)) "${3:-1}"
}

# screenshot FILE: the whole screen. window_screenshot FILE: only the game's window.
screenshot() { import -window root "$1"; }
window_screenshot() {
    local gx gy gw gh
    read -r gx gy gw gh < <(window_geometry)
    import -window root -crop "${gw}x${gh}+${gx}+${gy}" +repage "$1"
}

# pixel_at X Y: "R G B" of a screen pixel.
pixel_at() {
    import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# differing_pixels A B: how many pixels of two pictures differ.
differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# wait_for_exit SECONDS: waits for the game to end and sets GAME_STATUS to its exit status.
# (Not in $(...): only this shell can reap the game.)
GAME_STATUS=""
wait_for_exit() {
    local deadline=$((SECONDS + $1))
    while [ -e "/proc/$GAME_PID" ] && [ "$(awk '{ print $3 }' "/proc/$GAME_PID/stat" 2>/dev/null)" != Z ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the game was still running after $1 s"
        sleep 0.05
    done
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
}

# opened_form_of ADDRESS: the address as the desktop's opener receives it.
opened_form_of() { printf '%s' "$1"; }

# Another host's way of starting the game (tests/win32_e2e/wine_lib.sh runs the Windows
# executable under Wine): it replaces the helpers above that differ.
if [ -n "${KELVORU_E2E_HOST_LIB:-}" ]; then
    source "$KELVORU_E2E_HOST_LIB"
fi
