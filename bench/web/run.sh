#!/usr/bin/env bash
# The web page's benchmark: the site in Debian's Chromium, headless, on localhost,
# beside a minimal canvas page. Prints figures and asserts nothing.
#
#   bash bench/web/run.sh [RUNS]        (RUNS of each start, 3 by default)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/scripts/packages.sh"

install_missing "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
bash "$ROOT/scripts/build_site.sh" >/dev/null
/usr/bin/python3 "$ROOT/bench/web/figures.py" "$ROOT/build-web/site" "$ROOT/assets/background.jpg" "${1:-3}"
