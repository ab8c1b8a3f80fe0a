#!/usr/bin/env bash
# desktop-file-validate on the installed desktop entry: it must say nothing at all,
# since it reports warnings and hints but fails only on errors.
#   validate_desktop_entry.sh ROOT APP_ID
set -euo pipefail
command -v desktop-file-validate >/dev/null ||
    { echo "FAIL: desktop-file-validate is missing (bash scripts/test.sh installs it)" >&2; exit 1; }
entry=$1/usr/share/applications/$2.desktop
[ -f "$entry" ] || { echo "FAIL: no $entry" >&2; exit 1; }
report=$(desktop-file-validate "$entry" 2>&1) || { echo "$report" >&2; exit 1; }
[ -z "$report" ] || { echo "FAIL: desktop-file-validate: $report" >&2; exit 1; }
echo "-- $(basename "$entry"): no error, no warning"
