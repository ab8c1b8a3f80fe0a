#!/usr/bin/env bash
# However a scenario ends (a failed check, a command failing under set -e, TERM from
# outside, success), its clean-up stops everything it started and removes its folder,
# and the scenario keeps its status; a failed one still prints the game's output. On
# Linux and through wine_lib.sh, with Wine and the game stood in for by tools/fake_*,
# so that no Wine is needed.
source "$(dirname "$0")/lib.sh"
tools=$(cd "$(dirname "$0")/tools" && pwd)
wine_lib=$(cd "$(dirname "$0")/../win32_e2e" && pwd)/wine_lib.sh
need_tools setsid ps xmessage

# record_value FILE KEY: the rest of the line of ending_scenario.sh's record that starts with KEY.
record_value() { sed -n "s/^$2 //p" "$1"; }

# alive PID: the process is there and not a zombie.
alive() { [ -e "/proc/$1" ] && [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" != Z ]; }

# check_case HOST WM HOW STATUS: runs ending_scenario.sh in a session of its own and
# looks, once it has ended, for what it may have left.
check_case() {
    local host=$1 wm=$2 how=$3 expected=$4
    local name="$host, $wm, $how" dir=$E2E_TMP/$host-$wm-$how
    mkdir -p "$dir/tmp" "$dir/prefix" "$dir/prefix-at-rest"
    local env=(TMPDIR="$dir/tmp" KELVORU_BIN="$tools/fake_game")
    if [ "$host" = wine ]; then
        env+=(KELVORU_E2E_HOST_LIB="$wine_lib" WINEPREFIX="$dir/prefix" PATH="$tools/fake_wine:$PATH"
            FAKE_WINESERVER_LOG="$dir/wineserver.log")
    fi
    env "${env[@]}" setsid -w bash "$tools/ending_scenario.sh" "$how" "$wm" "$dir/record" \
        >"$dir/out" 2>"$dir/err" &
    local child=$!
    if [ "$how" = term ]; then
        wait_until 20 grep -q '^ready$' "$dir/record" || fail "$name: the scenario did not start: $(cat "$dir/err")"
        kill -TERM "$(record_value "$dir/record" pid)"
    fi
    local status=0
    wait "$child" || status=$?
    [ -s "$dir/record" ] || fail "$name: the scenario did not start: $(cat "$dir/err")"

    local problems=() pid left=()
    local session
    session=$(record_value "$dir/record" session)
    for pid in $(record_value "$dir/record" started) \
        $(ps -e -o pid=,sid= | awk -v s="$session" '$2 == s { print $1 }'); do
        if alive "$pid" && [[ " ${left[*]} " != *" $pid "* ]]; then
            left+=("$pid")
            problems+=("left running: $(tr '\0' ' ' <"/proc/$pid/cmdline")")
        fi
    done
    # This test's own clean-up ends them.
    E2E_PIDS+=("${left[@]}")
    [ ! -e "$(record_value "$dir/record" folder)" ] || problems+=("its folder is still there")
    [ -z "$(ls -A "$dir/tmp")" ] || problems+=("left in its TMPDIR: $(ls -A "$dir/tmp" | xargs)")
    [ "$status" = "$expected" ] || problems+=("ended with status $status, not $expected")
    if [ "$expected" -ne 0 ]; then
        grep -q '^game output:' "$dir/err" && grep -q 'fake game: started' "$dir/err" ||
            problems+=("the game's output was not printed")
    fi
    if [ "$host" = wine ]; then
        [ "$(grep -v '^wineserver -w$' "$dir/wineserver.log" 2>/dev/null | tail -n1)" = "wineserver -k" ] ||
            problems+=("the prefix's wineserver was not ended last")
        ! compgen -G "$dir/prefix.scenario.*" >/dev/null || problems+=("the scenario's prefix was left")
    fi
    if [ ${#problems[@]} -gt 0 ]; then
        echo "the scenario's output:" >&2
        sed 's/^/  /' "$dir/err" >&2
        fail "$name: $(printf '%s; ' "${problems[@]}")"
    fi
    note "$name: status $status, nothing left"
}

#          HOST   WM         HOW    STATUS
check_case linux  strict_wm  fail   1
check_case linux  i3         term   130
check_case wine   strict_wm  fail   1
check_case wine   i3         error  5
check_case wine   openbox    term   130
check_case wine   none       pass   0
