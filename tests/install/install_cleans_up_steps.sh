#!/usr/bin/env bash
# mmdebstrap's customize hook for install_cleans_up.sh, run outside the chroot CHROOT.
#   install_cleans_up_steps.sh CHROOT
set -euo pipefail
root=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
in_chroot() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 "$@"; }
packages() { in_chroot dpkg-query -W -f '${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" { print $2 }'; }

mkdir -p "$root/kelvoru/scripts" "$root/fixture"
cp "$KELVORU_SOURCE_DIR/scripts/install.sh" "$KELVORU_SOURCE_DIR/scripts/packages.sh" "$root/kelvoru/scripts/"
cp "$KELVORU_DEB" "$root/fixture/"
cat >"$root/kelvoru/scripts/release.sh" <<'STAND_IN'
#!/usr/bin/env bash
# release.sh without its chroot build: what it installs, and a package built before.
set -euo pipefail
source "$(dirname "$0")/packages.sh"
install_missing "${RELEASE_PACKAGES[@]}"
mkdir -p "$1"
cp /fixture/*.deb "$1/"
STAND_IN
before=$(packages)
in_chroot apt-mark showmanual xz-utils | grep -qx xz-utils || fail "xz-utils is not manually installed to start with"

in_chroot bash /kelvoru/scripts/install.sh --keep
[ -f "$root"/kelvoru/build-release/kelvoru_*_amd64.deb ] || fail "--keep did not keep build-release/"
in_chroot bash /kelvoru/scripts/install.sh
[ ! -e "$root/kelvoru/build-release" ] || fail "build-release/ is still there"
in_chroot dpkg-query -W -f '${Status}' kelvoru | grep -q 'install ok installed' || fail "kelvoru is not installed"
echo "-- installed $(packages | wc -l) packages, from $(echo "$before" | wc -l)"

in_chroot apt-get remove --yes kelvoru >/dev/null
in_chroot apt-get autoremove --yes >/dev/null
diff <(echo "$before") <(packages) || fail "after remove and autoremove the packages differ (< before, > after)"
in_chroot apt-mark showmanual xz-utils | grep -qx xz-utils || fail "xz-utils, the user's, is no longer marked manual"
echo "-- after remove and autoremove: the $(echo "$before" | wc -l) packages of before, xz-utils still the user's"
