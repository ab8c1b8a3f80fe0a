#!/usr/bin/env bash
# Builds the game's web site, a folder of static files: build-web/site, or copied to
# the FOLDER given.
#
#   bash scripts/build_site.sh [FOLDER]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_missing "${WEB_PACKAGES[@]}"
cmake -S "$ROOT" -B "$ROOT/build-web" --toolchain "$ROOT/cmake/wasm32-wasi.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel
cmake --build "$ROOT/build-web" --target site -j"$(nproc)"
site="$ROOT/build-web/site"
if [ $# -ge 1 ]; then
  mkdir -p "$1"
  cp -r "$site/." "$1/"
  site=$(cd "$1" && pwd)
fi
echo "The site is in $site"
echo "Serve it with the headers of $ROOT/build-web/site-nginx.conf (see README.md)"
