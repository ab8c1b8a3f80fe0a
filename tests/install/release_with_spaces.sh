#!/usr/bin/env bash
# The release as release.sh makes it, in its throwaway chroot, from a clone, into an
# output folder and with a TMPDIR whose paths all have spaces: it holds exactly the
# release's files, SHA256SUMS and the .changes give their checksums (the .changes is a
# first upload's: the source package and the binary packages), the .buildinfo is dated
# by debian/changelog and names no job count, the upstream tarball is the committed tree
# without debian/, no spaced path is in any package or in Kelvoru.exe, and TMPDIR is left
# empty.
#   release_with_spaces.sh SOURCE_DIR SCRATCH_DIR JOBS
set -euo pipefail
source_dir=$1
scratch=$2
jobs=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$source_dir/tests/install/chroot_prerequisites.sh"

rm -rf "$scratch"
clone="$scratch/a clone"
out="$scratch/the release"
tmp="$scratch/tmp dir"
mkdir -p "$out" "$tmp"
git clone --quiet "$source_dir" "$clone"
TMPDIR=$tmp bash "$clone/scripts/release.sh" "$out" "$jobs" >"$scratch/release.log" 2>&1 ||
    { tail -n 60 "$scratch/release.log" >&2; fail "the release failed (all of its output: $scratch/release.log)"; }

version=$(sed -n '1s/^kelvoru (\([^)]*\)).*/\1/p' "$clone/debian/changelog")
upstream=${version%-*}
expected="Kelvoru.exe
Kelvoru.exe.packages
kelvoru-dbgsym_${version}_amd64.deb
kelvoru_$version.debian.tar.xz
kelvoru_$version.dsc
kelvoru_${version}_amd64.buildinfo
kelvoru_${version}_amd64.changes
kelvoru_${version}_amd64.deb
kelvoru_$upstream.orig.tar.xz"
cd "$out"
[ "$(ls | grep -vx SHA256SUMS)" = "$expected" ] || fail "the release holds: $(ls | xargs)"
[ "$(sed 's/^[0-9a-f]*  //' SHA256SUMS)" = "$expected" ] || fail "SHA256SUMS lists: $(cat SHA256SUMS)"
sha256sum --check --quiet SHA256SUMS
changes=kelvoru_${version}_amd64.changes
sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]*\) [0-9]* \(.*\)/\1  \2/p' "$changes" >"$scratch/changes.sums"
listed=$(sed 's/^[0-9a-f]*  //' "$scratch/changes.sums" | LC_ALL=C sort)
[ "$listed" = "$(echo "$expected" | grep '^kelvoru' | grep -v '\.changes$' | LC_ALL=C sort)" ] ||
    fail "the .changes lists: $(echo "$listed" | xargs)"
sha256sum --check --quiet "$scratch/changes.sums" || fail "the .changes' checksums are not its files'"
note_ok() { echo "-- $*"; }
note_ok "the release's $(echo "$expected" | wc -l) files, checked by SHA256SUMS and the .changes"

buildinfo=kelvoru_${version}_amd64.buildinfo
date=$(LC_ALL=C date -u -d "@$(dpkg-parsechangelog -l "$clone/debian/changelog" -S Timestamp)" '+%a, %d %b %Y %T %z')
grep -qx "Build-Date: $date" "$buildinfo" || fail "the .buildinfo's $(grep ^Build-Date "$buildinfo"), not $date"
! grep -q 'parallel=' "$buildinfo" || fail "the .buildinfo names the job count: $(grep parallel= "$buildinfo")"
grep -q '^ libgtest-dev (= ' "$buildinfo" || fail "the .buildinfo has no libgtest-dev: the tests did not build"

mkdir "$scratch/orig" "$scratch/committed"
tar -xf "kelvoru_$upstream.orig.tar.xz" -C "$scratch/orig"
git -C "$clone" archive --format=tar HEAD | tar -x -C "$scratch/committed"
rm -r "$scratch/committed/debian"
diff -r "$scratch/orig/kelvoru-$upstream" "$scratch/committed" || fail "the upstream tarball is not the committed tree"
note_ok "the .buildinfo dated $date, no job count; the upstream tarball is the committed tree"

mkdir "$scratch/unpacked"
for deb in kelvoru*.deb; do dpkg-deb -x "$deb" "$scratch/unpacked"; done
cp Kelvoru.exe "$scratch/unpacked/"
leaks=$(grep -r -l -a -F -e "$scratch" -e "a clone" -e "tmp dir" "$scratch/unpacked" || true)
[ -z "$leaks" ] || fail "spaced paths in: $leaks"
[ -z "$(ls -A "$tmp")" ] || fail "left in TMPDIR: $(ls -A "$tmp")"
note_ok "no spaced path in the packages or Kelvoru.exe; TMPDIR left empty"
