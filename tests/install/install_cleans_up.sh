#!/usr/bin/env bash
# install.sh in a throwaway Debian 12 chroot (mmdebstrap's minbase variant), with the
# release's chroot build left out: a stand-in for release.sh installs what the release
# installs (RELEASE_PACKAGES) and hands over the package built before. Run once with
# --keep (the release folder stays) and once more without (it goes), then `apt-get remove
# kelvoru` and `apt-get autoremove` leave exactly the packages there were before, and
# xz-utils, one of the release's packages the user had installed, stays theirs.
#   install_cleans_up.sh SOURCE_DIR PACKAGE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
package_dir=$(cd "$2" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$source_dir/tests/install/chroot_prerequisites.sh"
debs=("$package_dir"/kelvoru_*_amd64.deb)
[ -f "${debs[0]}" ] || fail "no package in $package_dir"

export KELVORU_SOURCE_DIR=$source_dir KELVORU_DEB=${debs[0]}
mmdebstrap --quiet --mode=root --variant=minbase --include=xz-utils "${APT_CACHE_FIRST[@]}" \
    --customize-hook='bash "$KELVORU_SOURCE_DIR/tests/install/install_cleans_up_steps.sh" "$1"' \
    "${APT_CACHE_LAST[@]}" \
    bookworm /dev/null "${sources[@]}"
