#!/usr/bin/env bash
# Lintian on the package: no error and no warning; every tag it gives is printed.
#   lintian.sh PACKAGE_DIR
set -euo pipefail
command -v lintian >/dev/null || { echo "FAIL: lintian is missing (bash scripts/test.sh installs it)" >&2; exit 1; }
lintian --fail-on error,warning --display-info --pedantic "$1"/kelvoru_*.deb
echo "-- lintian: no error, no warning"
