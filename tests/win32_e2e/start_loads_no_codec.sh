#!/usr/bin/env bash
# Kelvoru.exe under Wine loads no picture codec, no CryptoAPI provider and no shell up to
# its first drawing: its pictures are built in decoded, its stack guard is seeded from
# RtlGenRandom, and the shell is loaded when an address is first opened. Read from Wine's
# trace of the DLLs the game's process loads.
source "$(dirname "$0")/../e2e/lib.sh"

export WINEDEBUG=+pid,+loaddll
start_xvfb
start_game
wait_until 10 game_window_drawn || fail "the window was mapped but never drawn"

log=$E2E_TMP/game.log
# Each line begins with the process and thread ids; the game's process loaded Kelvoru.exe.
process=$(sed -n 's/^\([0-9a-f]*\):[0-9a-f]*:trace:loaddll:.*Loaded L".*\\Kelvoru\.exe".*/\1/p' "$log" | head -n1)
[ -n "$process" ] || fail "no trace of Kelvoru.exe being loaded: $(head -c 2000 "$log")"
loaded=$(sed -n "s/^$process:.*trace:loaddll:.*Loaded L\"\\(.*\\)\".*/\\1/p" "$log" |
    sed 's/.*\\//' | tr '[:upper:]' '[:lower:]' | sort -u)
note "the game's process loaded: $(tr '\n' ' ' <<<"$loaded")"
for dll in gdiplus.dll windowscodecs.dll bcrypt.dll crypt32.dll rsaenh.dll shell32.dll; do
    ! grep -qx "$dll" <<<"$loaded" || fail "the game loaded $dll before its first drawing"
done

close_by_its_button
