#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
configure_and_build "$ROOT/build" -DKELVORU_TESTS=ON
ctest --test-dir "$ROOT/build" --output-on-failure -j"$(nproc)"
