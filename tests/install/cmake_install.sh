#!/usr/bin/env bash
# `cmake --install` under another prefix with DESTDIR: every file lands below
# DESTDIR/PREFIX, in the GNUInstallDirs folders, and nothing outside it.
#   cmake_install.sh BUILD_DIR SCRATCH_DIR APP_ID GAMES_DIR
set -euo pipefail
build_dir=$1
scratch=$2
app_id=$3
games_dir=$4
prefix=/opt/kelvoru-test
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
DESTDIR=$scratch cmake --install "$build_dir" --prefix "$prefix" >"$scratch.log" 2>&1 ||
    { cat "$scratch.log" >&2; fail "cmake --install failed"; }

top=$scratch$prefix
expected=(
    "$games_dir/kelvoru"
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/man/man6/kelvoru.6.gz"
    share/doc/kelvoru/copyright
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
installed=$(cd "$top" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$(printf '%s\n' "${expected[@]}" | sort)" ] ||
    fail "installed under $prefix:"$'\n'"$installed"
[ "$(find "$scratch" -type f | wc -l)" = "${#expected[@]}" ] || fail "files outside $prefix"
[ -x "$top/$games_dir/kelvoru" ] || fail "the game is not executable"
zcat "$top/share/man/man6/kelvoru.6.gz" | grep -q '^\.TH KELVORU 6 ' || fail "no section 6 manual page"
grep -q '^MIT License$' "$top/share/doc/kelvoru/copyright" || fail "the copyright file is not the licence"
echo "-- ${#expected[@]} files under DESTDIR$prefix"
