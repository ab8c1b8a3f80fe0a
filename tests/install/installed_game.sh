#!/usr/bin/env bash
# The game as its package installs it, taken from ROOT alone (an unpacked package, or /
# where the package is installed): started from /usr/games, from a folder outside the
# source and build trees, it shows its 246 x 248 window frameless and centred, titled
# "Kelvoru" with an icon, and the window's WM_CLASS is the one the desktop entry names,
# so the task bar groups it under the entry's icon; a click on a cell shows the ball and
# the computer answers within two seconds; the close button ends it with status 0. The
# entry, the metainfo and the icons all use one application id, the icons are PNGs of
# exactly the sizes their folders name, and the manual page is in section 6.
#   installed_game.sh ROOT APP_ID
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/board_lib.sh"
root=$(cd "$1" && pwd)
root=${root%/}
app_id=$2

entry=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
[ -f "$entry" ] || fail "no desktop entry $entry"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
entry_key() { sed -n "s/^$1=//p" "$entry"; }

[ "$(entry_key Icon)" = "$app_id" ] || fail "the entry's Icon is \"$(entry_key Icon)\", not $app_id"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"

sizes=()
for icon in "$root"/usr/share/icons/hicolor/*/apps/"$app_id".png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    read -r format geometry < <(identify -format '%m %wx%h\n' "$icon")
    [ "$format $geometry" = "PNG $folder" ] || fail "$icon is $format $geometry, not PNG $folder"
    sizes+=("${folder%%x*}")
done
[ "$(printf '%s\n' "${sizes[@]}" | sort -n | xargs)" = "16 22 24 32 48 64 128 256" ] ||
    fail "icons at ${sizes[*]} px, not at 16 22 24 32 48 64 128 256"
note "icons: ${#sizes[@]} PNGs of their folders' sizes"

page=$root/usr/share/man/man6/kelvoru.6.gz
zcat "$page" 2>/dev/null | grep -q '^\.TH KELVORU 6 ' || fail "no section 6 manual page $page"
# Installed, man itself finds it.
if [ -z "$root" ]; then
    [ "$(man -w 6 kelvoru)" = "$page" ] || fail "man finds \"$(man -w 6 kelvoru 2>&1)\", not $page"
fi
note "manual page $page"

# The executable the entry starts: in /usr/games, where Debian keeps games (on its
# PATH), and not in /usr/bin as well.
exec_name=$(entry_key Exec)
KELVORU_BIN=$root/usr/games/$exec_name
[ -x "$KELVORU_BIN" ] || fail "the package has no /usr/games/$exec_name, which the entry starts"
[ ! -e "$root/usr/bin/$exec_name" ] || fail "the package has /usr/bin/$exec_name besides /usr/games"
note "starting $KELVORU_BIN"

elsewhere=$E2E_TMP/elsewhere
mkdir -p "$elsewhere"
cd "$elsewhere"
start_xvfb
start_game
[ "$(readlink "/proc/$GAME_PID/exe")" = "$KELVORU_BIN" ] || fail "the game running is not $KELVORU_BIN"

expect_start_window
expect_frameless
wm_class=$(xprop -id "$GAME_WINDOW" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ -n "$wm_class" ] || fail "no WM_CLASS: $(xprop -id "$GAME_WINDOW" WM_CLASS)"
[ "$wm_class" = "$(entry_key StartupWMClass)" ] ||
    fail "WM_CLASS is \"$wm_class\", the entry's StartupWMClass \"$(entry_key StartupWMClass)\""
note "frameless, centred, \"Kelvoru\" with an icon, WM_CLASS \"$wm_class\" as the entry says"

wait_until "$ANSWER_SECONDS" board_is "........." || fail "the board starts as $(board_state)"
clicked=$EPOCHREALTIME
click_cell 4
wait_until "$ANSWER_SECONDS" crosses_more_than 0 || fail "no answer within $ANSWER_SECONDS s of the click; the board is $(board_state)"
note "the computer answered after about $(since "$clicked") ms"
board=$(board_state)
[ "${board:4:1} $(count_letter "$board" b) $(count_letter "$board" x)" = "b 1 1" ] || fail "the board is $board"

close_by_its_button
note "closed with status 0"
