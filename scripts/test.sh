#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
configure_and_build "$ROOT/build" -DKELVORU_TESTS=ON
# The Windows executable and its tests under Wine; the Linux build draws the reference.
configure_and_build "$ROOT/build-windows" -DKELVORU_TESTS=ON \
    --toolchain "$ROOT/cmake/mingw-w64-x86_64.cmake" -DKELVORU_LINUX_BUILD="$ROOT/build"
status=0
ctest --test-dir "$ROOT/build" --output-on-failure -j"$(nproc)" || status=1
ctest --test-dir "$ROOT/build-windows" --output-on-failure -j"$(nproc)" || status=1
exit $status
