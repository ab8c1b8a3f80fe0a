#!/usr/bin/env bash
# The game as its package installs it: taken from the unpacked package alone, from
# /usr/games, and started from a folder outside the source and build trees, it
# shows its 246 x 248 window titled "Kelvoru" with an icon, and the window's
# WM_CLASS is the one the desktop entry names, so the task bar groups it under the
# entry's icon. The entry, the metainfo and the icons all use one application id,
# and every icon is a PNG of exactly the size its folder names.
#   installed_game.sh ROOT APP_ID
source "$(dirname "$0")/../e2e/lib.sh"
root=$(cd "$1" && pwd)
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
for icon in "$root"/usr/share/icons/hicolor/*/apps/*; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    [ "$(basename "$icon")" = "$app_id.png" ] || fail "icon $icon is not named $app_id.png"
    read -r format geometry < <(identify -format '%m %wx%h\n' "$icon")
    [ "$format $geometry" = "PNG $folder" ] || fail "$icon is $format $geometry, not PNG $folder"
    sizes+=("${folder%%x*}")
done
[ "$(printf '%s\n' "${sizes[@]}" | sort -n | xargs)" = "16 22 24 32 48 64 128 256" ] ||
    fail "icons at ${sizes[*]} px, not at 16 22 24 32 48 64 128 256"
note "icons: ${#sizes[@]} PNGs of their folders' sizes"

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

read -r x y w h < <(window_geometry)
[ "$w $h" = "246 248" ] || fail "the window is $w x $h, not 246 x 248"
props=$(xprop -id "$GAME_WINDOW" WM_CLASS _NET_WM_NAME _NET_WM_ICON)
grep -q '^_NET_WM_NAME(UTF8_STRING) = "Kelvoru"$' <<<"$props" || fail "no _NET_WM_NAME \"Kelvoru\""
grep -q 'Icon (32 x 32)' <<<"$props" || fail "no window icon"
wm_class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$props")
[ -n "$wm_class" ] || fail "no WM_CLASS: $(grep WM_CLASS <<<"$props")"
[ "$wm_class" = "$(entry_key StartupWMClass)" ] ||
    fail "WM_CLASS is \"$wm_class\", the entry's StartupWMClass \"$(entry_key StartupWMClass)\""
note "window $w x $h, \"Kelvoru\", with an icon, WM_CLASS \"$wm_class\" as the entry says"
