#!/usr/bin/env bash
# Builds the Debian source package from TREE (build_source_package.sh), then the binary
# packages on this machine, with JOBS jobs (auto: one a core), as dpkg-buildpackage -b
# does, tests and all. Everything is written beside TREE. (The release builds the binary
# packages in a clean chroot instead: build_in_chroot.sh.)
#   build_debian.sh TREE [JOBS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "$1" && pwd)
jobs=${2:-auto}

bash "$here/build_source_package.sh" "$tree"
cd "$tree"
: "${SOURCE_DATE_EPOCH:=$(dpkg-parsechangelog -S Timestamp)}"
export SOURCE_DATE_EPOCH
# -us -uc: nothing is signed here; whoever uploads signs the .changes.
dpkg-buildpackage -us -uc -b -j"$jobs"
