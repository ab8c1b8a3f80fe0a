#!/usr/bin/env bash
# mmdebstrap's customize hook for build_in_chroot.sh: in the fresh chroot CHROOT, makes
# the source package of the tree KELVORU_TREE, builds it as a build daemon would, then
# Kelvoru.exe from its upstream tarball, checks the packages with lintian and
# hardening-check, and copies the release's files to KELVORU_OUT_DIR. apt, as root, has
# the network; the builds and the checks, by the user "builder", have none
# (chroot_builder.sh).
#   chroot_build_steps.sh CHROOT
set -euo pipefail
root=$1
tree=$KELVORU_TREE
out=$KELVORU_OUT_DIR
jobs=$KELVORU_JOBS
name=$(basename "$tree")
upstream=${name#kelvoru-}
source "$(dirname "$0")/chroot_builder.sh"

add_builder
mkdir -p "$root/build/source"
cp -a "$tree" "$root/build/source/"
as_root chown -R builder:builder /build
# The release is dated by its debian/changelog entry, as dpkg-buildpackage dates a
# package built with nothing set: the same packages come of a distribution's build of
# the source package.
SOURCE_DATE_EPOCH=$(as_root dpkg-parsechangelog -l "/build/source/$name/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH

echo "== the source package"
as_builder "cd /build/source && bash $name/packaging/build_source_package.sh $name && cp kelvoru_$upstream* /build/"
dsc=$(cd "$root/build" && echo kelvoru_*.dsc)
version=${dsc#kelvoru_}
version=${version%.dsc}
arch=$(as_root dpkg --print-architecture)

echo "== the packages $version: the build dependencies of $dsc, then the build with no network"
build_from_dsc /build "$dsc" "$jobs"
# The record of the build, written again: dated SOURCE_DATE_EPOCH like the rest of the
# release (not by the clock), and without the job count (DEB_BUILD_OPTIONS=parallel=N),
# which changes no byte of the packages. Otherwise no two builds would give the same
# .buildinfo, nor the same .changes, which lists its checksum. Both are a first upload's:
# the source package with its upstream tarball (-sa), and the binary packages.
date=$(LC_ALL=C date -u -d "@$SOURCE_DATE_EPOCH" '+%a, %d %b %Y %T %z')
as_builder "cd /build/kelvoru-$upstream && dpkg-genbuildinfo --build=full &&
    sed -i 's/^Build-Date: .*/Build-Date: $date/' ../kelvoru_${version}_$arch.buildinfo &&
    dpkg-genchanges --build=full -sa -O../kelvoru_${version}_$arch.changes"

echo "== Kelvoru.exe, with $KELVORU_WINDOWS_PACKAGES"
# shellcheck disable=SC2086 # a list of package names
as_root apt-get install --yes --no-install-recommends $KELVORU_WINDOWS_PACKAGES
as_root dpkg-query -W -f '${db:Status-Abbrev} ${Package} (= ${Version})\n' |
    awk '$1 == "ii" { $1 = ""; sub(/^ /, ""); print }' | LC_ALL=C sort >"$root/build/Kelvoru.exe.packages"
# The folder mapped out of the objects; through CFLAGS and CXXFLAGS, which CMake adds to
# the toolchain file's flags (a -DCMAKE_CXX_FLAGS would replace them).
as_builder "mkdir /build/exe && cd /build/exe && tar -xf ../kelvoru_$upstream.orig.tar.xz &&
    CFLAGS=-ffile-prefix-map=/build/exe=. CXXFLAGS=-ffile-prefix-map=/build/exe=. \
    cmake -S kelvoru-$upstream -B build-windows \
        --toolchain /build/exe/kelvoru-$upstream/cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
    cmake --build build-windows --target Kelvoru -j$jobs"

echo "== the checks, with $KELVORU_CHECK_PACKAGES"
# shellcheck disable=SC2086 # a list of package names
as_root apt-get install --yes --no-install-recommends $KELVORU_CHECK_PACKAGES
checks=/build/source/$name/tests/install
as_builder "cd /build && bash $checks/lintian.sh /build &&
    dpkg-deb -x kelvoru_${version}_$arch.deb unpacked && bash $checks/hardening.sh /build/unpacked"

cd "$root/build"
cp kelvoru_"$upstream".orig.tar.xz kelvoru_"$version".debian.tar.xz "$dsc" \
    kelvoru_"$version"_"$arch".deb kelvoru-dbgsym_"$version"_"$arch".deb \
    kelvoru_"$version"_"$arch".buildinfo kelvoru_"$version"_"$arch".changes \
    exe/build-windows/Kelvoru.exe Kelvoru.exe.packages "$out/"
