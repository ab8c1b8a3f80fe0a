#!/usr/bin/env bash
# The package's autopkgtests (debian/tests) as a distribution runs them: autopkgtest,
# with its chroot backend, in a throwaway Debian 12 chroot (mmdebstrap's minbase variant,
# from this machine's Debian sources), into which it installs the package and the
# tests' packages from the mirror; the tests run as a user who is not root.
#   autopkgtest.sh SOURCE_DIR PACKAGE_DIR
set -euo pipefail
source_dir=$1
package_dir=$(cd "$2" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v autopkgtest >/dev/null || fail "autopkgtest is missing (bash scripts/test.sh installs it)"
source "$source_dir/tests/install/chroot_prerequisites.sh"

debs=("$package_dir"/kelvoru_*_amd64.deb)
dscs=("$package_dir"/kelvoru_*.dsc)
[ -f "${debs[0]}" ] && [ -f "${dscs[0]}" ] || fail "no package and source package in $package_dir"

export KELVORU_RESULTS=$package_dir/autopkgtest
rm -rf "$KELVORU_RESULTS"
export KELVORU_DEB=${debs[0]} KELVORU_DSC=${dscs[0]}
status=0
mmdebstrap --quiet --mode=root --variant=minbase "${APT_CACHE_FIRST[@]}" \
    --customize-hook='chroot "$1" useradd --create-home tester' \
    --customize-hook='autopkgtest --user=tester --output-dir="$KELVORU_RESULTS" \
        "$KELVORU_DEB" "$KELVORU_DSC" -- chroot "$1"' "${APT_CACHE_LAST[@]}" \
    bookworm /dev/null "${sources[@]}" || status=$?
[ "$status" -eq 0 ] || fail "autopkgtest failed (status $status): $(cat "$KELVORU_RESULTS/summary" 2>/dev/null)"
cat "$KELVORU_RESULTS/summary"
