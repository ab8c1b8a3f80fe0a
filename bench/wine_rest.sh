#!/usr/bin/env bash
# Kelvoru.exe at rest under Wine: started on a private Xvfb, left untouched, and measured
# over 20 s from outside (the game's process and the prefix's wineserver, every thread):
# context switches (wake-ups) and CPU time. Prints figures and asserts nothing.
#
#   bash bench/wine_rest.sh BUILD_WINDOWS [RUNS]
#
# BUILD_WINDOWS is a Windows build of this tree; its tests' prefix is copied when it has
# one, else a fresh prefix is made.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"
install_missing xvfb xdotool wine wine64
BUILD=$(cd "${1:?usage: wine_rest.sh BUILD_WINDOWS [RUNS]}" && pwd)
RUNS=${2:-3}
GAME=$BUILD/Kelvoru.exe
[ -f "$GAME" ] || { echo "no Kelvoru.exe in $BUILD" >&2; exit 1; }

TMP=$(mktemp -d "${TMPDIR:-/tmp}/kelvoru-wine-rest.XXXXXX")
XVFB_PID=""
GAME_PID=""
export WINEPREFIX=$TMP/prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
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

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$TMP/display" >"$TMP/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do grep -q '^[0-9]' "$TMP/display" && break; sleep 0.1; done
grep -q '^[0-9]' "$TMP/display" || { echo "Xvfb did not start: $(cat "$TMP/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$TMP/display")"

# figures PID: "switches cpu_ns" summed over the process's threads.
figures() {
    local t s=0 c=0 v n
    for t in /proc/"$1"/task/*; do
        read -r v n < <(awk '/^voluntary_ctxt_switches/ { v = $2 } /^nonvoluntary_ctxt_switches/ { n = $2 }
            END { print v + 0, n + 0 }' "$t/status" 2>/dev/null || echo 0 0)
        s=$((s + v + n))
        c=$((c + $(awk '{ print $1 }' "$t/schedstat" 2>/dev/null || echo 0)))
    done
    echo "$s $c"
}
# server_pid: the prefix's own wineserver, whose folder is named for the prefix's device
# and inode.
server_pid() {
    local pid name
    name=$(stat -c 'server-%D-%i' "$WINEPREFIX" | awk -F- '{ printf "%s-%s-%x", $1, $2, $3 }')
    for pid in $(pgrep -x wineserver64; pgrep -x wineserver); do
        [[ $(readlink "/proc/$pid/cwd") == */"$name" ]] && { echo "$pid"; return; }
    done
}

echo "Kelvoru.exe at rest under $(wine --version), 20 s untouched, $RUNS runs; $(nproc) cores"
printf '%-6s %-30s %-30s\n' run "game: switches, CPU ms" "wineserver: switches, CPU ms"
for run in $(seq "$RUNS"); do
    wineserver -k 2>/dev/null || true
    wineserver -w
    wine "$GAME" >"$TMP/game.log" 2>&1 &
    GAME_PID=$!
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name '^Kelvoru$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 3
    server=$(server_pid)
    read -r g0 gc0 < <(figures "$GAME_PID")
    read -r s0 sc0 < <(figures "$server")
    sleep 20
    read -r g1 gc1 < <(figures "$GAME_PID")
    read -r s1 sc1 < <(figures "$server")
    printf '%-6s %-30s %-30s\n' "$run" "$((g1 - g0)), $(awk -v a="$gc0" -v b="$gc1" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')" \
        "$((s1 - s0)), $(awk -v a="$sc0" -v b="$sc1" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')"
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
done
