#!/usr/bin/env bash
# The web page's benchmark: the site in Debian's Chromium and Firefox ESR, headless, on
# localhost, beside a minimal canvas page and a hand-written page of the same first
# screen, and over a slow link, after what the module carries. Prints figures and asserts
# nothing.
#
#   bash bench/web/run.sh [RUNS [SLOW_RUNS]]   (RUNS of each start, 3 by default; SLOW_RUNS
#                                              over the slow link, RUNS by default)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/scripts/packages.sh"

# firefox-esr named here too until WEB_TEST_PACKAGES lists it; Debian's nodejs and npm
# only where no node or npm is on PATH (a Node.js from elsewhere brings its own npm,
# which Debian's npm package would conflict with).
install_missing "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}" "${WEB_BENCH_PACKAGES[@]}" firefox-esr
command -v node >/dev/null || install_missing nodejs
command -v npm >/dev/null || install_missing npm
bash "$ROOT/scripts/build_site.sh" >/dev/null
# Where "About" is, from the table of the window's points a build on this machine makes.
cmake -S "$ROOT" -B "$ROOT/build-bench" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$ROOT/build-bench" --target window_points_table -j"$(nproc)" >/dev/null
export KELVORU_WINDOW_POINTS_JSON=$ROOT/build-bench/tests/window_points.json
if [ ! -d "$ROOT/tests/web/node_modules" ]; then
  (cd "$ROOT/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
# What the module carries, then the pages' figures.
python3 "$ROOT/bench/web/module_profile.py" "$ROOT/build-web" 20
echo
node "$ROOT/bench/web/bench.mjs" "$ROOT/build-web/site" "$ROOT/assets/background.jpg" "${1:-3}" "${2:-${1:-3}}"
