#!/usr/bin/env bash
# Builds the Debian source package from TREE, a folder named kelvoru-VERSION that holds
# the sources and debian/ and nothing else: the upstream tarball, made from TREE without
# debian/, with its members in name order, owned by root, dated SOURCE_DATE_EPOCH (the
# debian/changelog entry's date when unset), then dpkg-source's .dsc and debian tarball.
# Everything is written beside TREE.
#   build_source_package.sh TREE
set -euo pipefail
tree=$(cd "$1" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$tree"
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
project=$(sed -n 's/^project(Kelvoru VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
[ "$upstream" = "$project" ] ||
    fail "debian/changelog's version $version is not the project's version $project"
[ "$(basename "$tree")" = "kelvoru-$upstream" ] || fail "$tree is not named kelvoru-$upstream"
: "${SOURCE_DATE_EPOCH:=$(dpkg-parsechangelog -S Timestamp)}"
export SOURCE_DATE_EPOCH

cd ..
LC_ALL=C tar --create --format=pax --exclude="kelvoru-$upstream/debian" \
    --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="@$SOURCE_DATE_EPOCH" --clamp-mtime --mode=go-w,a+rX \
    --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
    "kelvoru-$upstream" | xz -6 -T1 >"kelvoru_$upstream.orig.tar.xz"
LC_ALL=C dpkg-source --build "kelvoru-$upstream"
