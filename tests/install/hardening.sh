#!/usr/bin/env bash
# hardening-check on the packaged executable: PIE, stack protector, fortified
# functions, read-only relocations and immediate binding all found, and no .comment
# section (the compiler's name). Control-flow enforcement is not asked for: the game's
# code is built with -fcf-protection, but Debian 12's C library start files (Scrt1.o,
# crti.o) carry no CET property, so the linker leaves it off the executable. Stack
# clash protection shows as "unknown" while no function has a frame large enough to probe.
#   hardening.sh ROOT
set -euo pipefail
command -v hardening-check >/dev/null ||
    { echo "FAIL: hardening-check is missing (Debian: devscripts)" >&2; exit 1; }
binary=$1/usr/games/kelvoru
hardening-check --nocfprotection "$binary"
! readelf -S "$binary" | grep -q '\.comment' || { echo "FAIL: $binary has a .comment section" >&2; exit 1; }
echo "-- every check passes, no .comment"
