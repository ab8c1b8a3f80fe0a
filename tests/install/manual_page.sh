#!/usr/bin/env bash
# The manual page as man shows it in a POSIX locale (ASCII) and in a UTF-8 one: no
# warning from groff in either, and the back button's caption in both, transliterated
# where the device has no Cyrillic.
#   manual_page.sh PAGE
set -euo pipefail
page=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v man >/dev/null || fail "man is missing (Debian: man-db)"
LC_ALL=C file "$page" | grep -q 'ASCII text' || fail "$page is not plain ASCII: $(LC_ALL=C file -b "$page")"
for locale in C C.UTF-8; do
    case $locale in
        C) back=Nazad ;;
        *) back=Назад ;;
    esac
    warnings=$(env -u LANGUAGE LC_ALL= LANG=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "in LANG=$locale man warns:"$'\n'"$warnings"
    text=$(env -u LANGUAGE LC_ALL= LANG=$locale MANWIDTH=80 man -l "$page" 2>/dev/null)
    grep -q "and $back (back) to return" <<<"$text" || fail "in LANG=$locale the page does not say \"$back (back)\""
    echo "-- LANG=$locale: no warning, \"$back (back)\""
done
