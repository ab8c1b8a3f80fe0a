#!/usr/bin/env bash
# Builds the release from TREE, a folder named kelvoru-VERSION that holds the sources
# and debian/ and nothing else, in a throwaway Debian 12 chroot, as a distribution's
# build daemon would: mmdebstrap's buildd variant from this machine's Debian sources
# (main, nothing else), the source package made there, the build dependencies its .dsc
# names, and the builds with no network and no display, by a user who is not root
# (chroot_build_steps.sh). Writes into OUT_DIR the source package, the binary packages
# with their .buildinfo and .changes, Kelvoru.exe, and Kelvoru.exe.packages: the packages
# installed in the chroot when Kelvoru.exe was built. Nothing but mmdebstrap is needed here.
# With KELVORU_APT_CACHE set, the chroot's packages come from that folder where they can
# (apt_cache_hooks.sh).
#   build_in_chroot.sh TREE OUT_DIR [JOBS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/packages.sh"
source "$here/apt_cache_hooks.sh"
suite=bookworm

sources_text=$(bash "$here/debian_sources.sh" "$suite")
mapfile -t sources <<<"$sources_text"
printf 'chroot from: %s\n' "${sources[@]}"

# The hook reads its arguments from the environment: mmdebstrap passes it only the chroot.
export KELVORU_TREE KELVORU_OUT_DIR KELVORU_JOBS KELVORU_WINDOWS_PACKAGES KELVORU_CHECK_PACKAGES KELVORU_STEPS
KELVORU_TREE=$(cd "$1" && pwd)
KELVORU_OUT_DIR=$(cd "$2" && pwd)
KELVORU_JOBS=${3:-$(nproc)}
KELVORU_WINDOWS_PACKAGES="${RELEASE_WINDOWS_PACKAGES[*]}"
KELVORU_CHECK_PACKAGES="${RELEASE_CHECK_PACKAGES[*]}"
KELVORU_STEPS=$here/chroot_build_steps.sh
# /dev/null: the chroot is made in a scratch folder and deleted once the hook is done.
mmdebstrap --quiet --mode=root --variant=buildd "${APT_CACHE_FIRST[@]}" \
    --customize-hook='bash "$KELVORU_STEPS" "$1"' "${APT_CACHE_LAST[@]}" \
    "$suite" /dev/null "${sources[@]}"
