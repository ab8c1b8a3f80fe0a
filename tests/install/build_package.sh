#!/usr/bin/env bash
# Builds the Debian source and binary packages from debian/, as the release does but on
# this machine rather than in a clean chroot (the quicker path, for the checks that
# follow), from a copy of the source tree's files (tracked and untracked, not ignored:
# no build folder), and unpacks the binary package into a scratch root, as dpkg would
# lay it out.
#   build_package.sh SOURCE_DIR PACKAGE_DIR
set -euo pipefail
source_dir=$1
package_dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
tree=$package_dir/kelvoru-${version%-*}
rm -rf "$package_dir"
mkdir -p "$tree"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' files |
    tar --create --null --no-recursion --files-from=-) | tar -x -C "$tree"
# Four jobs: the build shares the machine with the other tests.
bash "$source_dir/packaging/build_debian.sh" "$tree" 4 >"$package_dir/build.log" 2>&1 ||
    { cat "$package_dir/build.log" >&2; fail "the package did not build"; }

debs=("$package_dir"/kelvoru_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single kelvoru_*.deb in $package_dir"
[ -f "$package_dir"/kelvoru-dbgsym_*.deb ] || fail "no kelvoru-dbgsym package"
dpkg-deb -x "${debs[0]}" "$package_dir/root"
echo "-- $(basename "${debs[0]}"): $(stat -c %s "${debs[0]}") bytes"
dpkg-deb -f "${debs[0]}" Depends
