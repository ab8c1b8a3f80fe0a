#!/usr/bin/env bash
# appstreamcli validate --pedantic on the installed metainfo: it must pass and
# name no issue, not even a pedantic one.
#   validate_metainfo.sh ROOT APP_ID
set -euo pipefail
command -v appstreamcli >/dev/null ||
    { echo "FAIL: appstreamcli is missing (bash scripts/test.sh installs appstream)" >&2; exit 1; }
metainfo=$1/usr/share/metainfo/$2.metainfo.xml
[ -f "$metainfo" ] || { echo "FAIL: no $metainfo" >&2; exit 1; }
report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) ||
    { echo "$report" >&2; exit 1; }
echo "$report"
! grep -q '^[EWIP]: ' <<<"$report" || { echo "FAIL: appstreamcli named issues" >&2; exit 1; }
