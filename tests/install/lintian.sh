#!/usr/bin/env bash
# Lintian on the source package and the binary packages, with their .buildinfo: no
# error and no warning (hardening tags among them); every tag it gives, down to the
# pedantic and the experimental, is printed.
#   lintian.sh PACKAGE_DIR
set -euo pipefail
command -v lintian >/dev/null || { echo "FAIL: lintian is missing (bash scripts/test.sh installs it)" >&2; exit 1; }
lintian --fail-on error,warning --pedantic --display-info --display-experimental \
    "$1"/kelvoru_*.dsc "$1"/kelvoru_*.changes
echo "-- lintian: no error, no warning"
