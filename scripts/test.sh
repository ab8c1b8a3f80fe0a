#!/usr/bin/env bash
# Installs what is missing, builds everything twice and runs every test suite in both
# builds: once with assert() kept, once more under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
configure_and_build "$ROOT/build" -DKELVORU_TESTS=ON
configure_and_build "$ROOT/build-sanitize" -DKELVORU_TESTS=ON -DKELVORU_SANITIZE=ON
# --timeout is a backstop only: every test sets its own.
for build in build build-sanitize; do
  echo "== tests in $build"
  ctest --test-dir "$ROOT/$build" --output-on-failure --timeout 300 -j"$(nproc)"
done
