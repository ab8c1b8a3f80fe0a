#!/usr/bin/env bash
# Builds the Debian package with CPack and unpacks it into a scratch root, as
# dpkg would lay it out, for the checks that follow.
#   build_package.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build_dir=$1
package_dir=$2

rm -rf "$package_dir"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$package_dir" >"$build_dir/cpack.log" 2>&1 ||
    { cat "$build_dir/cpack.log" >&2; exit 1; }
debs=("$package_dir"/kelvoru_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single kelvoru_*.deb in $package_dir" >&2; exit 1; }
dpkg-deb -x "${debs[0]}" "$package_dir/root"
echo "-- $(basename "${debs[0]}"): $(stat -c %s "${debs[0]}") bytes"
dpkg-deb -f "${debs[0]}" Depends
