#!/usr/bin/env bash
# mmdebstrap's customize hook for pristine_site_and_game.sh, run outside the chroot
# CHROOT: KELVORU_BUNDLE cloned there, the site built, the packages it installed purged
# again, so that the game's build finds the system as it was, then the game built.
#   pristine_site_and_game_steps.sh CHROOT
set -euo pipefail
root=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
# As a user logged in as root would run the commands: root's home and a UTF-8 locale,
# nothing of this test's environment.
as_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        OMP_NUM_THREADS="$KELVORU_JOBS" "$@"
}
# What the test found, into KELVORU_NOTES besides the log.
note() { echo "-- $*" | tee -a "$KELVORU_NOTES"; }
packages() { as_root dpkg-query -W -f '${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" { print $2 }' | LC_ALL=C sort; }

cp "$KELVORU_BUNDLE" "$root/root/kelvoru.bundle"
as_root git clone --quiet /root/kelvoru.bundle /root/kelvoru
pristine=$(packages)
note "a pristine system of $(echo "$pristine" | wc -l) packages"

as_root bash /root/kelvoru/scripts/build_site.sh
[ -f "$root/root/kelvoru/build-web/site/index.html" ] || fail "build_site.sh wrote no build-web/site/index.html"
note "the site built, with $(($(packages | wc -l) - $(echo "$pristine" | wc -l))) packages more"

# Every package the site's command installed, purged: the packages of before, and only
# them, for the game's command.
comm -13 <(echo "$pristine") <(packages) | xargs -r chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive apt-get purge --yes -qq >/dev/null
diff <(echo "$pristine") <(packages) || fail "the system is not the pristine one again (< before, > now)"

as_root bash /root/kelvoru/scripts/build_game.sh
[ -x "$root/root/kelvoru/build-play/kelvoru" ] || fail "build_game.sh built no build-play/kelvoru"
missing=$(as_root ldd /root/kelvoru/build-play/kelvoru | grep 'not found' || true)
[ -z "$missing" ] || fail "the game's libraries are missing: $missing"
note "the game built, with $(($(packages | wc -l) - $(echo "$pristine" | wc -l))) packages more"
