#!/usr/bin/env bash
# Builds the release (scripts/release.sh, into build-release/) and installs its Debian
# package with apt, which fetches the libraries and fonts it depends on; through sudo
# when not run as root. The packages the release installed to build are then marked as
# installed automatically, so that `apt-get autoremove` takes them away once the game is
# removed (never the ones that were here before), and build-release/ is removed unless
# --keep asks for it to stay.
#   bash scripts/install.sh [--keep]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
keep=""
case ${1:-} in
    --keep) keep=yes ;;
    "") ;;
    *) fail "usage: install.sh [--keep]" ;;
esac
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
installed_packages() {
    dpkg-query -W -f '${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" { print $2 }' | LC_ALL=C sort
}

before=$(installed_packages)
# Also when the release fails: what it installed is no more the user's than on success.
mark_build_packages_automatic() {
    local new
    new=$(LC_ALL=C comm -13 <(echo "$before") <(installed_packages))
    [ -z "$new" ] && return 0
    # shellcheck disable=SC2086 # one package name a word
    as_root apt-mark auto $new >/dev/null
    echo "== marked as installed automatically, for apt-get autoremove: $(echo $new)"
}
trap mark_build_packages_automatic EXIT

release=$ROOT/build-release
bash "$ROOT/scripts/release.sh" "$release"
mark_build_packages_automatic
trap - EXIT
debs=("$release"/kelvoru_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single package in $release"
# apt reads a local package as the user _apt: from a folder it may not enter (a home
# folder), it warns and falls back to reading it as root.
apt_get install -y "${debs[0]}"
[ -n "$keep" ] || rm -rf "$release"
echo "== installed $(dpkg-query -W -f='${Package} ${Version}' kelvoru): run kelvoru, or find Kelvoru among the games"
