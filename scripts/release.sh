#!/usr/bin/env bash
# Installs what is missing (git and mmdebstrap, nothing else) and builds the release from
# what is committed at HEAD, into one folder (build-release/ unless another is named), in
# a throwaway Debian 12 chroot (packaging/build_in_chroot.sh): the Debian source package;
# the binary packages with their -dbgsym, .buildinfo and .changes; Kelvoru.exe with the
# list of the packages that built it; and, once lintian and hardening-check have passed
# there, SHA256SUMS over them all. Everything is dated SOURCE_DATE_EPOCH, the time of
# debian/changelog's entry, as a distribution's build of the source package is, so that
# two runs from any two clones of the same commit, and a distribution's build of the
# source package, with the same state of the Debian mirror, give the same bytes,
# whatever this machine has installed.
#   bash scripts/release.sh [FOLDER] [JOBS]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

install_missing "${RELEASE_PACKAGES[@]}"

out=${1:-$ROOT/build-release}
jobs=${2:-$(nproc)}
mkdir -p "$out"
out=$(cd "$out" && pwd)
# Only a folder this script wrote before (or an empty one) is emptied, at the end.
[ -z "$(ls -A "$out")" ] || [ -f "$out/SHA256SUMS" ] ||
    fail "$out holds other files; name an empty folder or a former release folder"

cd "$ROOT"
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "Note: uncommitted changes are not in the release; it is built from HEAD $(git rev-parse --short HEAD)" >&2
version=$(git show HEAD:debian/changelog | sed -n '1s/^kelvoru (\([^)]*\)).*/\1/p')
[ -n "$version" ] || fail "debian/changelog does not start with an entry of kelvoru"
upstream=${version%-*}

# A clean tree of HEAD, in a scratch folder of its own: nothing of this working tree's
# builds or untracked files can reach the release.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kelvoru-release.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/kelvoru-$upstream
mkdir "$tree" "$scratch/release"
# The files' modes as git has them (644 or 755), whatever the umask or git's tar.umask.
git -c tar.umask=0022 archive --format=tar HEAD | tar -x --same-permissions -C "$tree"

echo "== the release $version, in a clean chroot"
# The chroot is made as root (through sudo when not root); what it wrote is then the
# caller's again.
if [ "$(id -u)" -eq 0 ]; then
    bash "$tree/packaging/build_in_chroot.sh" "$tree" "$scratch/release" "$jobs"
else
    sudo bash "$tree/packaging/build_in_chroot.sh" "$tree" "$scratch/release" "$jobs"
    sudo chown -R "$(id -u):$(id -g)" "$scratch/release"
fi
bash "$tree/packaging/write_checksums.sh" "$scratch/release"

find "$out" -mindepth 1 -delete
mv "$scratch"/release/* "$out"/
echo "== $out, from $(git -C "$ROOT" rev-parse --short HEAD), dated $(sed -n 's/^Date: //p' "$out"/*.changes):"
cat "$out/SHA256SUMS"
