#!/usr/bin/env bash
# Kelvoru.exe under Wine beside the two smallest Win32 windows a developer would write
# (bench/win32), cross-built the same way: first the plain GDI window (a popup that shows
# one bitmap made in memory and one line of text, redrawn by a 4 s timer), then the same
# window showing one JPEG decoded by GDI+. The three start in turn, run after run, on one
# private Xvfb and one wineserver and desktop; each run measures, from outside, exec ->
# window mapped, resident memory and threads 2 s after the map, and over the next 20 s
# untouched the context switches (wake-ups) and CPU time of the program's process and of
# the prefix's wineserver, every thread. Prints figures, each run's too, and asserts
# nothing; the runs' figures are kept in BUILD_WINDOWS/wine-rest/. Kelvoru.exe is measured as a release build
# ships it, without symbols, as the minimal window is built: a build with debug
# information carries some 6 MiB of them in sections of its image, which Wine reads into
# memory at the start.
#
#   bash bench/wine_rest.sh BUILD_WINDOWS [RUNS]      (RUNS of each program, 21 by default)
#
# BUILD_WINDOWS is a Windows build of this tree; its tests' prefix is copied when it has
# one, else a fresh prefix is made.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"
install_missing "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" xdotool wine wine64 fonts-wine \
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
BUILD=$(cd "${1:?usage: wine_rest.sh BUILD_WINDOWS [RUNS]}" && pwd)
RUNS=${2:-21}
GAME=$BUILD/Kelvoru.exe
[ -f "$GAME" ] || { echo "no Kelvoru.exe in $BUILD" >&2; exit 1; }

# The two windows and the desktop's holder, with the game's toolchain, and the Linux
# probe.
cmake -S "$ROOT/bench/win32" -B "$BUILD/bench-win32" -DCMAKE_BUILD_TYPE=Release \
    --toolchain "$ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$BUILD/bench-win32" -j"$(nproc)" >/dev/null
cmake -S "$ROOT/bench" -B "$ROOT/build-bench/probes" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ROOT/build-bench/probes" -j"$(nproc)" --target wine_figures >/dev/null
PLAIN_EXE=$BUILD/bench-win32/plain_win32.exe
BASELINE_EXE=$BUILD/bench-win32/baseline_win32.exe
PROBE=$ROOT/build-bench/probes/wine_figures
WINE=$(command -v wine)

TMP=$(mktemp -d "${TMPDIR:-/tmp}/kelvoru-wine-rest.XXXXXX")
XVFB_PID=""
export WINEPREFIX=$TMP/prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
cleanup() {
    wineserver -k 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$TMP"
}
trap cleanup EXIT
if [ -d "$BUILD/wine-prefix" ]; then
    cp -a "$BUILD/wine-prefix" "$WINEPREFIX"
else
    bash "$ROOT/tests/wine/make_prefix.sh" "$WINEPREFIX" >/dev/null
fi
cp "$ROOT/assets/background.jpg" "$WINEPREFIX/drive_c/background.jpg"
x86_64-w64-mingw32-strip -o "$TMP/Kelvoru.exe" "$GAME"
GAME=$TMP/Kelvoru.exe
PLAIN=("$WINE" "$PLAIN_EXE")
BASELINE=("$WINE" "$BASELINE_EXE" 'C:\background.jpg')

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$TMP/display" >"$TMP/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do grep -q '^[0-9]' "$TMP/display" && break; sleep 0.1; done
grep -q '^[0-9]' "$TMP/display" || { echo "Xvfb did not start: $(cat "$TMP/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$TMP/display")"

# server_pid: the prefix's own wineserver, whose folder is named for the prefix's device
# and inode.
server_pid() {
    local pid name
    name=$(stat -c 'server-%D-%i' "$WINEPREFIX" | awk -F- '{ printf "%s-%s-%x", $1, $2, $3 }')
    for pid in $(pgrep -x wineserver64; pgrep -x wineserver); do
        [[ $(readlink "/proc/$pid/cwd") == */"$name" ]] && { echo "$pid"; return; }
    done
}
# switches_cpu PID: "switches cpu_ns" summed over the process's threads.
switches_cpu() {
    local t s=0 c=0 v n
    for t in /proc/"$1"/task/*; do
        read -r v n < <(awk '/^voluntary_ctxt_switches/ { v = $2 } /^nonvoluntary_ctxt_switches/ { n = $2 }
            END { print v + 0, n + 0 }' "$t/status" 2>/dev/null || echo 0 0)
        s=$((s + v + n))
        c=$((c + $(awk '{ print $1 }' "$t/schedstat" 2>/dev/null || echo 0)))
    done
    echo "$s $c"
}
# warm_up TITLE COMMAND...: starts a program, waits for its window and ends it, so that
# the timed runs find Wine's services and the disk cache as a second start does.
warm_up() {
    local title=$1 pid
    shift
    "$@" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# One persistent server for every run, with the services a first program starts, and
# the desktop process kept alive between the runs as on a desktop in use.
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p
SERVER=""
for _ in $(seq 100); do SERVER=$(server_pid); [ -n "$SERVER" ] && break; sleep 0.1; done
[ -n "$SERVER" ] || { echo "the prefix's wineserver did not start" >&2; exit 1; }
"$WINE" "$BUILD/bench-win32/desktop_holder.exe" >/dev/null 2>&1 &
warm_up plain "${PLAIN[@]}"
warm_up baseline "${BASELINE[@]}"
warm_up Kelvoru "$WINE" "$GAME"
sleep 2
read -r idle_s0 idle_c0 < <(switches_cpu "$SERVER")
sleep 20
read -r idle_s1 idle_c1 < <(switches_cpu "$SERVER")

echo "Kelvoru.exe beside a plain GDI window and a GDI+ window under $(wine --version): $(date -u '+%Y-%m-%d %H:%M UTC')," \
    "$(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1), Xvfb $DISPLAY, no window manager"
echo "Kelvoru.exe without symbols ($(stat -c %s "$GAME") bytes), the windows $(stat -c %s "$PLAIN_EXE") and" \
    "$(stat -c %s "$BASELINE_EXE") bytes; $RUNS runs of each, in turn, on one wineserver; median (min-max)"
FIGURES=$BUILD/wine-rest
mkdir -p "$FIGURES"
: >"$TMP/plain"
: >"$TMP/baseline"
: >"$TMP/game"
for i in $(seq "$RUNS"); do
    "$PROBE" "$SERVER" "${PLAIN[@]}" >>"$TMP/plain"
    "$PROBE" "$SERVER" "${BASELINE[@]}" >>"$TMP/baseline"
    "$PROBE" "$SERVER" "$WINE" "$GAME" >>"$TMP/game"
done

LABEL_WIDTH=46 FIGURE_WIDTH=28
source "$ROOT/bench/table_lib.sh"
# table FIRST_NAME FIRST_FILE: Kelvoru.exe against one window.
table() {
    header "$1" "Kelvoru.exe" "Kelvoru.exe / window"
    row "exec -> window mapped" ms "%.0f" 1 "$2" "$TMP/game"
    row "resident memory 2 s after mapping" MiB "%.1f" 2 "$2" "$TMP/game"
    row "threads" "" "%d" 3 "$2" "$TMP/game"
    row "wake-ups (context switches) in 20 s" "" "%d" 4 "$2" "$TMP/game"
    row "CPU in 20 s untouched" ms "%.2f" 5 "$2" "$TMP/game"
    row "wineserver: wake-ups in 20 s" "" "%d" 6 "$2" "$TMP/game"
    row "wineserver: CPU in 20 s" ms "%.1f" 7 "$2" "$TMP/game"
}
table "plain GDI window" "$TMP/plain"
echo
table "GDI+ window" "$TMP/baseline"
echo "wineserver with no program shown, 20 s: $((idle_s1 - idle_s0)) wake-ups," \
    "$(awk -v a="$idle_c0" -v b="$idle_c1" 'BEGIN { printf "%.1f", (b - a) / 1e6 }') ms of CPU" \
    "(Wine's own services: winedevice.exe's drivers)"

# Each run's figures, the three programs' side by side, and the start's ratio run by run.
columns="mapped_ms resident_mib threads switches cpu_ms server_switches server_cpu_ms"
for program in plain baseline game; do
    { echo "# $columns"; cat "$TMP/$program"; } >"$FIGURES/$program.txt"
done
echo
echo "each run (kept in $FIGURES): exec -> mapped ms and resident MiB of the plain window, the GDI+ window and Kelvoru.exe; Kelvoru.exe's start / the plain window's"
paste -d' ' "$TMP/plain" "$TMP/baseline" "$TMP/game" | awk '{
    printf "%3d  %6.1f %5.1f   %6.1f %5.1f   %6.1f %5.1f   %.2f x\n", NR, $1, $2, $8, $9, $15, $16, $15 / $1 }'
