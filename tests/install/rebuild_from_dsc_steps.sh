#!/usr/bin/env bash
# mmdebstrap's customize hook for rebuild_from_dsc.sh: in the fresh chroot CHROOT, the
# source package in KELVORU_RELEASE built as the release builds it (chroot_builder.sh),
# but in a folder named as sbuild names its own, with KELVORU_JOBS jobs; its binary
# packages are copied to KELVORU_REBUILT.
#   rebuild_from_dsc_steps.sh CHROOT
set -euo pipefail
root=$1
source "$(dirname "$0")/../../packaging/chroot_builder.sh"

add_builder
dir=/build/kelvoru-Xq4mZt
mkdir -p "$root$dir"
(cd "$KELVORU_RELEASE" && cp kelvoru_*.dsc kelvoru_*.orig.tar.xz kelvoru_*.debian.tar.xz "$root$dir/")
as_root chown -R builder:builder /build
dsc=$(cd "$root$dir" && echo kelvoru_*.dsc)
build_from_dsc "$dir" "$dsc" "$KELVORU_JOBS"
cp "$root$dir"/kelvoru*.deb "$KELVORU_REBUILT/"
