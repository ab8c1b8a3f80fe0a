#!/usr/bin/env bash
# Makes a fresh Wine prefix for the tests, with no questions asked: the classic desktop
# colours the game was drawn for, and Wine's own Tahoma and MS Sans Serif among its fonts.
# Beside it, PREFIX-at-rest, a copy in which nothing runs, for the scenarios to copy
# while other tests run in PREFIX.
#
#   make_prefix.sh PREFIX      (WINEDEBUG and WINEDLLOVERRIDES come from the caller)
set -euo pipefail
prefix=$1
command -v wine >/dev/null || { echo "wine is missing (bash scripts/test.sh installs it)" >&2; exit 1; }

export WINEPREFIX=$prefix
if [ -d "$prefix" ]; then
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
fi
rm -rf "$prefix-at-rest"
# No display is needed to make the prefix.
DISPLAY="" wine wineboot --init >/dev/null 2>&1
wineserver -w

# Wine's fonts from fonts-wine, where the font lookup of the prefix finds them.
fonts="$prefix/drive_c/windows/Fonts"
mkdir -p "$fonts"
for f in /usr/share/wine/fonts/*.ttf; do
    ln -sf "$f" "$fonts/"
done

# Windows Standard colours, and no theme to override them.
reg="$prefix/classic-colours.reg"
cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager]
"ThemeActive"="0"

[HKEY_CURRENT_USER\Control Panel\Colors]
"ButtonFace"="192 192 192"
"ButtonShadow"="128 128 128"
"ButtonDkShadow"="64 64 64"
"ButtonHilight"="255 255 255"
"ButtonLight"="192 192 192"
"ButtonText"="0 0 0"
"GrayText"="128 128 128"
"Window"="255 255 255"
"WindowText"="0 0 0"
"WindowFrame"="0 0 0"
REG
DISPLAY="" wine regedit /S "$(winepath -w "$reg" 2>/dev/null)" >/dev/null 2>&1
wineserver -w
bash "$(dirname "$0")/copy_prefix.sh" "$prefix" "$prefix-at-rest"
echo "Wine prefix ready at $prefix"
