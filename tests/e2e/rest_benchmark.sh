#!/usr/bin/env bash
# Benchmark, not a test: how much the game costs at rest. Runs it untouched under a
# private Xvfb and prints its CPU time, context switches, threads and memory over the
# period. Nothing is asserted.
#
#   bash tests/e2e/rest_benchmark.sh build/kelvoru [SECONDS]
KELVORU_BIN=${1:?usage: rest_benchmark.sh KELVORU_BIN [SECONDS]}
REST_SECONDS=${2:-20}
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game
sleep 1  # past the start-up drawing

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"; }
switches() { awk '/^voluntary_ctxt_switches/ { v = $2 } /^nonvoluntary_ctxt_switches/ { n = $2 } END { print v, n }' "/proc/$GAME_PID/status"; }

cpu0=$(cpu_ticks)
read -r vol0 invol0 < <(switches)
sleep "$REST_SECONDS"
cpu1=$(cpu_ticks)
read -r vol1 invol1 < <(switches)

echo "at rest for $REST_SECONDS s:"
echo "  CPU time:               $(awk -v t=$((cpu1 - cpu0)) -v hz="$ticks_per_second" 'BEGIN { printf "%.2f s", t / hz }')"
echo "  voluntary switches:     $((vol1 - vol0))"
echo "  involuntary switches:   $((invol1 - invol0))"
echo "  threads:                $(awk '/^Threads/ { print $2 }' "/proc/$GAME_PID/status")"
echo "  resident memory:        $(awk '/^VmRSS/ { print $2, $3 }' "/proc/$GAME_PID/status")"
