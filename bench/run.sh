#!/usr/bin/env bash
# The desktop benchmark: the game beside the smallest SDL2 window on the same software
# path, started alternately on one private Xvfb, then the about screen's flights. Prints
# figures and asserts nothing.
#
#   bash bench/run.sh [RUNS]        (RUNS of each program, 5 by default)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
RUNS=${1:-5}
source "$ROOT/scripts/packages.sh"

install_missing "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
configure_and_build "$ROOT/build-bench" -DBUILD_TESTING=OFF >/dev/null
cmake -S "$ROOT/bench" -B "$ROOT/build-bench/probes" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ROOT/build-bench/probes" -j"$(nproc)" >/dev/null
GAME=$ROOT/build-bench/kelvoru
PROBES=$ROOT/build-bench/probes
BASELINE=("$PROBES/baseline_window" "$ROOT/assets/background.jpg")

TMP=$(mktemp -d "${TMPDIR:-/tmp}/kelvoru-bench.XXXXXX")
XVFB_PID=""
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$TMP"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$TMP/display" >"$TMP/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do grep -q '^[0-9]' "$TMP/display" && break; sleep 0.1; done
grep -q '^[0-9]' "$TMP/display" || { echo "Xvfb did not start: $(cat "$TMP/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$TMP/display")"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

source "$ROOT/bench/table_lib.sh"
# The window's points, from its design (WINDOW_POINT_<control>, in 96-dpi window pixels).
source "$ROOT/build-bench/tests/window_points.sh"

echo "Kelvoru beside a minimal SDL2 window: $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores," \
    "$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1), Xvfb $DISPLAY, no window manager"
echo "$RUNS runs of each, alternately; median (min-max)"
for i in $(seq "$RUNS"); do
    "$PROBES/start_figures" "${BASELINE[@]}" >>"$TMP/baseline"
    "$PROBES/start_figures" "$GAME" >>"$TMP/game"
done
header "minimal SDL2 window" "Kelvoru" "Kelvoru / window"
row "exec -> window mapped" ms "%.1f" 1 "$TMP/baseline" "$TMP/game"
row "resident memory 2 s after mapping" MiB "%.1f" 2 "$TMP/baseline" "$TMP/game"
row "threads" "" "%d" 3 "$TMP/baseline" "$TMP/game"
row "wake-ups (context switches) in 20 s" "" "%d" 4 "$TMP/baseline" "$TMP/game"
row "CPU in 20 s untouched" ms "%.2f" 5 "$TMP/baseline" "$TMP/game"

# A drag by the title strip, 1,000 pointer moves of a pixel, beside the minimal window
# moving itself by the same moves (SDL's relative motion and SDL_SetWindowPosition).
for i in $(seq "$RUNS"); do
    "$PROBES/drag_figures" 150 8 "${BASELINE[@]}" >>"$TMP/drag-baseline"
    "$PROBES/drag_figures" 150 8 "$GAME" >>"$TMP/drag-game"
done
awk '{ print $1, ($3 < 0 ? -$3 : $3) + ($4 < 0 ? -$4 : $4) }' "$TMP/drag-baseline" >"$TMP/drag-b"
awk '{ print $1, ($3 < 0 ? -$3 : $3) + ($4 < 0 ? -$4 : $4) }' "$TMP/drag-game" >"$TMP/drag-g"
row "drag: CPU per 1,000 pointer moves" ms "%.1f" 1 "$TMP/drag-b" "$TMP/drag-g"
row "drag: window off the pointer after it" px "%d" 2 "$TMP/drag-b" "$TMP/drag-g"

# The about screen: "About" and "Back" pressed in their middles.
echo
echo "The about screen, $RUNS times: one flight is 100 ticks of 15 ms; median (min-max)"
for i in $(seq "$RUNS"); do
    "$PROBES/flight_figures" $WINDOW_POINT_Label1 $WINDOW_POINT_Back "$GAME" >>"$TMP/flights"
done
# flight_row LABEL UNIT FORMAT COLUMN
flight_row() {
    local out back
    read -r -a out < <(grep '^out ' "$TMP/flights" | cut -d' ' -f2- >"$TMP/out"; summary "$TMP/out" "$4")
    read -r -a back < <(grep '^back ' "$TMP/flights" | cut -d' ' -f2- >"$TMP/back"; summary "$TMP/back" "$4")
    awk -v l="$1" -v u="$2" -v f="$3" -v om="${out[0]}" -v ol="${out[1]}" -v oh="${out[2]}" \
        -v bm="${back[0]}" -v bl="${back[1]}" -v bh="${back[2]}" 'BEGIN {
        us = u == "" ? "" : " " u
        printf "%-42s %-26s %s\n", l, sprintf(f "%s (" f "-" f ")", om, us, ol, oh),
            sprintf(f "%s (" f "-" f ")", bm, us, bl, bh) }'
}
printf '%-42s %-26s %s\n' "" "fly-out" "fly-back"
flight_row "frames drawn, click to last" "" "%d" 1
flight_row "longest gap between two frames" ms "%.1f" 2
flight_row "click to last frame" ms "%.0f" 3
flight_row "CPU of the flight" ms "%.1f" 4
# CPU time over the time from the click to the last frame.
for f in out back; do awk '{ print 100 * $4 / $3 }' "$TMP/$f" >"$TMP/$f-share"; done
read -r -a o < <(summary "$TMP/out-share" 1)
read -r -a b < <(summary "$TMP/back-share" 1)
printf '%-42s %-26s %s\n' "CPU share of one core" "$(printf '%.1f %% (%.1f-%.1f)' "${o[@]}")" \
    "$(printf '%.1f %% (%.1f-%.1f)' "${b[@]}")"

# The same game at scale 2 (GDK_SCALE, as a HiDPI desktop asks), beside scale 1: four
# times the pixels to draw.
echo
echo "Kelvoru at scale 1 and at scale 2 (GDK_SCALE=2: 492 x 496 px), $RUNS runs of each; median (min-max)"
for i in $(seq "$RUNS"); do
    GDK_SCALE=2 "$PROBES/start_figures" "$GAME" >>"$TMP/game2"
    GDK_SCALE=2 "$PROBES/flight_figures" $(for v in $WINDOW_POINT_Label1 $WINDOW_POINT_Back; do echo $((2 * v)); done) "$GAME" >>"$TMP/flights2"
done
header "scale 1" "scale 2" "2 / 1"
row "exec -> window mapped" ms "%.1f" 1 "$TMP/game" "$TMP/game2"
row "resident memory 2 s after mapping" MiB "%.1f" 2 "$TMP/game" "$TMP/game2"
row "wake-ups (context switches) in 20 s" "" "%d" 4 "$TMP/game" "$TMP/game2"
row "CPU in 20 s untouched" ms "%.2f" 5 "$TMP/game" "$TMP/game2"
for f in out back; do
    grep "^$f " "$TMP/flights2" | cut -d' ' -f2- >"$TMP/$f-2"
    row "fly-$f: frames drawn" "" "%d" 1 "$TMP/$f" "$TMP/$f-2"
    row "fly-$f: longest gap between two frames" ms "%.1f" 2 "$TMP/$f" "$TMP/$f-2"
    row "fly-$f: CPU of the flight" ms "%.1f" 4 "$TMP/$f" "$TMP/$f-2"
done
