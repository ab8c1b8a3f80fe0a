#!/usr/bin/env bash
# The web site and the desktop game built as a new user builds them on a pristine
# Debian 12 (mmdebstrap's important variant with git, from Debian's archives alone),
# from a clone of the committed tree: scripts/build_site.sh, then scripts/build_game.sh
# (play.sh's build), each installing only what its own package lists name, so that a
# package missing from a list fails here. The two run in one chroot, which is made
# pristine again between them (pristine_site_and_game_steps.sh). JOBS bounds the builds'
# jobs (they take one a core, as nproc counts, and nproc counts OMP_NUM_THREADS).
#   pristine_site_and_game.sh SOURCE_DIR SCRATCH_DIR JOBS
set -euo pipefail
source_dir=$(cd "$1" && pwd)
scratch=$2
jobs=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$source_dir/tests/install/chroot_prerequisites.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
# The committed tree, as git clone takes it, with the chroot's own git.
git -C "$source_dir" bundle create --quiet "$scratch/kelvoru.bundle" HEAD
export KELVORU_BUNDLE=$scratch/kelvoru.bundle KELVORU_JOBS=$jobs KELVORU_NOTES=$scratch/notes
export KELVORU_STEPS=$source_dir/tests/install/pristine_site_and_game_steps.sh
# force-unsafe-io: dpkg does not wait for the disk in a chroot that is thrown away.
mmdebstrap --quiet --mode=root --variant=important --include=git --dpkgopt=force-unsafe-io \
    "${APT_CACHE_FIRST[@]}" --customize-hook='bash "$KELVORU_STEPS" "$1"' "${APT_CACHE_LAST[@]}" \
    bookworm /dev/null "${sources[@]}" >"$scratch/build.log" 2>&1 ||
    { tail -n 60 "$scratch/build.log" >&2; fail "a build failed on a pristine system (all of its output: $scratch/build.log)"; }
cat "$scratch/notes"
