#!/usr/bin/env bash
# The release's source package built as a distribution's build daemon builds it, in a
# throwaway Debian 12 chroot of its own (mmdebstrap's buildd variant, from this
# machine's Debian sources): its build dependencies, then dpkg-source -x and
# dpkg-buildpackage -b with nothing set (no SOURCE_DATE_EPOCH), by a user who is not
# root, with no network, in another folder and with another job count than the
# release's. Its binary packages are the release's, byte for byte.
#   rebuild_from_dsc.sh SOURCE_DIR RELEASE_DIR SCRATCH_DIR JOBS
set -euo pipefail
source_dir=$(cd "$1" && pwd)
release=$2
scratch=$3
jobs=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$source_dir/tests/install/chroot_prerequisites.sh"
dscs=("$release"/kelvoru_*.dsc)
[ -f "${dscs[0]}" ] || fail "no source package in $release"

rm -rf "$scratch"
mkdir -p "$scratch/rebuilt"
export KELVORU_RELEASE=$release KELVORU_REBUILT=$scratch/rebuilt KELVORU_JOBS=$jobs
export KELVORU_STEPS=$source_dir/tests/install/rebuild_from_dsc_steps.sh
unset SOURCE_DATE_EPOCH
mmdebstrap --quiet --mode=root --variant=buildd "${APT_CACHE_FIRST[@]}" \
    --customize-hook='bash "$KELVORU_STEPS" "$1"' "${APT_CACHE_LAST[@]}" \
    bookworm /dev/null "${sources[@]}" >"$scratch/build.log" 2>&1 ||
    { tail -n 60 "$scratch/build.log" >&2; fail "the rebuild failed (all of its output: $scratch/build.log)"; }

cd "$release"
debs=(kelvoru*.deb)
[ ${#debs[@]} -eq 2 ] || fail "the release has ${#debs[@]} binary packages: ${debs[*]}"
[ "$(cd "$scratch/rebuilt" && ls)" = "$(printf '%s\n' "${debs[@]}")" ] ||
    fail "the rebuild made: $(ls "$scratch/rebuilt" | xargs)"
status=0
for deb in "${debs[@]}"; do
    cmp -s "$deb" "$scratch/rebuilt/$deb" && continue
    status=1
    echo "$deb differs; its control and files (< the release's, > the rebuild's):" >&2
    diff <(dpkg-deb -I "$deb"; dpkg-deb -c "$deb") \
         <(dpkg-deb -I "$scratch/rebuilt/$deb"; dpkg-deb -c "$scratch/rebuilt/$deb") >&2 || true
done
[ "$status" -eq 0 ] || fail "the rebuild's packages are not the release's (diffoscope names every difference)"
echo "-- rebuilt from $(basename "${dscs[0]}"): ${debs[*]}, byte for byte the release's"
