#!/usr/bin/env bash
# The page's script modules type-checked by TypeScript (tests/web/node_modules, pinned in
# its lock file): they pass as they are, and a copy with one import misnamed fails, so
# that the check is known to read the imports at all.
#   page_script_types.sh NODE SCRIPT_DIR
set -euo pipefail
node=$1 script_dir=$2
tsc=$(dirname "$0")/node_modules/typescript/bin/tsc
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$tsc" ] || fail "no TypeScript in tests/web/node_modules: run npm ci there (scripts/test.sh does)"

"$node" "$tsc" -p "$script_dir" || fail "the page's script does not type-check"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$script_dir"/*.js "$script_dir"/tsconfig.json "$work"
name=$(sed -n 's/^import { \([A-Za-z]*\)[ ,].*/\1/p' "$work/main.js" | head -n 1)
[ -n "$name" ] || fail "main.js imports nothing by name"
sed -i "s/^import { $name\([ ,]\)/import { ${name}Misnamed\1/" "$work/main.js"
if "$node" "$tsc" -p "$work" >"$work/said" 2>&1; then
  fail "main.js importing ${name}Misnamed still type-checks"
fi
grep -q "${name}Misnamed" "$work/said" || fail "the misnamed import is not what was reported: $(cat "$work/said")"
echo "ok: the page's script type-checks; a misnamed import ($name) fails it"
