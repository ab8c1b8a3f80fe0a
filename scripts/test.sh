#!/usr/bin/env bash
# Installs what is missing, builds everything three times and runs every test suite in
# each build: once with assert() kept, once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, and cross-built for Windows, under Wine; and the web site,
# in Chromium and Firefox ESR.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${RELEASE_TEST_PACKAGES[@]}" \
  "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
# assert() kept in every build; the picture generator for the test that redraws assets/.
TESTING=(-DBUILD_TESTING=ON -DKELVORU_ASSERTS=ON)
configure_and_build "$ROOT/build" "${TESTING[@]}" -DKELVORU_PICTURE_TOOLS=ON
configure_and_build "$ROOT/build-sanitize" "${TESTING[@]}" -DKELVORU_PICTURE_TOOLS=ON -DKELVORU_SANITIZE=ON
# The Windows executable and its tests under Wine; the Linux build draws the reference.
configure_and_build "$ROOT/build-windows" "${TESTING[@]}" \
    --toolchain "$ROOT/cmake/mingw-w64-x86_64.cmake" -DKELVORU_LINUX_BUILD="$ROOT/build"
# The browser tests' npm packages as the lock file pins them, again whenever it is newer
# than them; no browser of puppeteer's own: the tests drive Debian's.
web_tests="$ROOT/tests/web"
if [ ! -f "$web_tests/node_modules/.package-lock.json" ] ||
   [ "$web_tests/package-lock.json" -nt "$web_tests/node_modules/.package-lock.json" ]; then
  (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
# The web site, played in Chromium and Firefox ESR; the Linux build draws the reference.
configure_and_build "$ROOT/build-web" -DBUILD_TESTING=ON --toolchain "$ROOT/cmake/wasm32-wasi.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DKELVORU_LINUX_BUILD="$ROOT/build"
# --timeout is a backstop only: every test sets its own.
status=0
for build in build build-sanitize build-windows build-web; do
  echo "== tests in $build"
  ctest --test-dir "$ROOT/$build" --output-on-failure --timeout 300 -j"$(nproc)" || status=1
done
exit $status
