#!/usr/bin/env bash
# Installs what is missing, builds everything four times and runs every test suite of
# each build: once with assert() kept, once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, cross-built for Windows, under Wine; and the web site, in
# Chromium and Firefox ESR. The builds share the machine's cores, and so do their suites,
# side by side.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${RELEASE_TEST_PACKAGES[@]}" \
  "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"

# The browser tests' npm packages as the lock file pins them, again whenever it is newer
# than them; no browser of puppeteer's own: the tests drive Debian's. Fetched while the
# trees build.
web_tests="$ROOT/tests/web"
npm_log=$(mktemp)
trap 'rm -f "$npm_log"' EXIT
npm_pid=""
if [ ! -f "$web_tests/node_modules/.package-lock.json" ] ||
   [ "$web_tests/package-lock.json" -nt "$web_tests/node_modules/.package-lock.json" ]; then
  (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund) >"$npm_log" 2>&1 &
  npm_pid=$!
fi

# assert() kept in every build; the picture generator for the test that redraws assets/.
TESTING=(-DBUILD_TESTING=ON -DKELVORU_ASSERTS=ON)
configure_build "$ROOT/build" "${TESTING[@]}" -DKELVORU_PICTURE_TOOLS=ON
configure_build "$ROOT/build-sanitize" "${TESTING[@]}" -DKELVORU_PICTURE_TOOLS=ON -DKELVORU_SANITIZE=ON
# The Windows executable and its tests under Wine, and the web site played in the
# browsers; the Linux build draws their references.
configure_build "$ROOT/build-windows" "${TESTING[@]}" \
    --toolchain "$ROOT/cmake/mingw-w64-x86_64.cmake" -DKELVORU_LINUX_BUILD="$ROOT/build"
configure_build "$ROOT/build-web" -DBUILD_TESTING=ON --toolchain "$ROOT/cmake/wasm32-wasi.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DKELVORU_LINUX_BUILD="$ROOT/build"
# The tests that build what they check from the sources themselves (the Debian package,
# the throwaway chroots) start at once, beside the trees' builds: from a list of their
# own, so that their ctest run keeps its records apart from the build's.
echo "The package's and the chroots' tests run while the trees build; their results follow at the end."
mkdir -p "$ROOT/build/from-sources"
printf 'subdirs("%s")\n' "$ROOT/build/tests/install" >"$ROOT/build/from-sources/CTestTestfile.cmake"
start_suite "tests in build that build from the sources" "$ROOT/build/from-sources" -L from-sources
trap 'stop_suites; rm -f "$npm_log"' EXIT
builds=(build build-sanitize build-windows build-web)
build_side_by_side "${builds[@]/#/$ROOT/}"

if [ -n "$npm_pid" ] && ! wait "$npm_pid"; then
  cat "$npm_log" >&2
  echo "FAIL: npm ci in tests/web" >&2
  exit 1
fi

echo "Running the tests of each build side by side; each build's results follow as its run ends."
start_suite "the other tests in build" "$ROOT/build" -LE from-sources
for build in build-sanitize build-windows build-web; do
  start_suite "tests in $build" "$ROOT/$build"
done
await_suites
