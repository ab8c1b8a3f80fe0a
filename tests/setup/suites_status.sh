#!/usr/bin/env bash
# The test command's status is its suites' status: 0 when every suite passed, 1 when one
# failed, and an early exit ends the suites still running. Run as scripts/test.sh runs
# them (set -euo pipefail, its own EXIT trap), with a stand-in ctest that
# ends with the status and after the pause its build folder names.
#   suites_status.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/bin"
cat >"$work/bin/ctest" <<'STANDIN'
#!/bin/sh
dir=$2
rm -f "$dir/stopped"
trap 'echo stopped >"$dir/stopped"; exit 143' TERM
echo started >"$dir/started"
sleep "$(cat "$dir/pause")" &
wait $!
echo "ran $dir"
exit "$(cat "$dir/status")"
STANDIN
chmod +x "$work/bin/ctest"

# suite DIR STATUS PAUSE: a build folder whose stand-in ctest ends so.
suite() {
  mkdir -p "$work/$1"
  echo "$2" >"$work/$1/status"
  echo "$3" >"$work/$1/pause"
}

# command_status [EXTRA]: the status of two suites started and awaited as the test
# command does; EXTRA runs between starting and awaiting them.
command_status() {
  local status=0
  PATH="$work/bin:$PATH" bash -c "set -euo pipefail
    source '$source_dir/scripts/packages.sh'
    npm_log=\$(mktemp)
    $exit_trap
    start_suite first '$work/a'
    start_suite second '$work/b'
    ${1:-}
    await_suites" >"$work/said" 2>&1 || status=$?
  echo "$status"
}

exit_trap=$(grep '^trap .* EXIT$' "$source_dir/scripts/test.sh" | tail -n 1)
[ -n "$exit_trap" ] || fail "scripts/test.sh sets no EXIT trap"

# Each case: the first suite's status and pause, the second's, the command's status.
# Pauses of 0 end both suites at once, while the first one's output is printed.
while read -r a_status a_pause b_status b_pause want; do
  suite a "$a_status" "$a_pause"; suite b "$b_status" "$b_pause"
  status=$(command_status)
  [ "$status" -eq "$want" ] ||
    fail "suites ending $a_status and $b_status: the command ended with $status, not $want: $(cat "$work/said")"
  grep -q "ran $work/a" "$work/said" && grep -q "ran $work/b" "$work/said" ||
    fail "a suite's output was not shown: $(cat "$work/said")"
done <<'CASES'
0 0   0 0.2 0
0 0   0 0   0
0 0.2 8 0   1
8 0   0 0   1
0 0   8 0   1
CASES

# Started where SIGTERM is ignored, as some callers leave it: the suites are stopped all
# the same.
suite b 0 30
rm -f "$work/b/started"
status=$( (trap '' TERM; command_status "until [ -e '$work/b/started' ]; do sleep 0.05; done; false") )
[ "$status" -eq 1 ] || fail "the command failed early, yet ended with $status, not 1"
for _ in $(seq 100); do
  [ -e "$work/b/stopped" ] && break
  sleep 0.1
done
[ -e "$work/b/stopped" ] || fail "a suite was not stopped when the command ended early"
echo "ok: passed suites end the command with 0, a failed one with 1; an early end stops the others"
