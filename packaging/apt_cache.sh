#!/usr/bin/env bash
# mmdebstrap's hooks for a folder of downloaded packages kept between throwaway chroots,
# so that a second chroot downloads only what no chroot before it did. `in` puts the
# folder's packages in the fresh chroot's apt cache (linked when on the same file
# system), before mmdebstrap downloads anything; `out`, the last customize hook, adds
# the chroot's new packages to the folder. apt takes a cached package only when its name
# (name, version, architecture) and size are the index's, so a package the mirror has
# replaced is downloaded again. Several chroots can share the folder at once: each
# package is put there whole, under its final name, by a rename.
#   apt_cache.sh in|out CHROOT CACHE_DIR
set -euo pipefail
direction=$1
archives=$2/var/cache/apt/archives
cache=$3

case $direction in
in)
    mkdir -p "$cache" "$archives"
    find "$cache" -maxdepth 1 -name '*.deb' -exec cp --link --force -t "$archives" {} + 2>/dev/null ||
        find "$cache" -maxdepth 1 -name '*.deb' -exec cp --force -t "$archives" {} +
    ;;
out)
    for deb in "$archives"/*.deb; do
        [ -f "$deb" ] || continue
        name=$(basename "$deb")
        [ -f "$cache/$name" ] && continue
        cp "$deb" "$cache/.$name.$$"
        mv -f "$cache/.$name.$$" "$cache/$name"
    done
    ;;
*)
    echo "usage: apt_cache.sh in|out CHROOT CACHE_DIR" >&2
    exit 2
    ;;
esac
