#!/usr/bin/env bash
# The scripts' install step as a user who is not root: through sudo where it is
# installed; where it is not, a word on what to do and status 1, with nothing run. A
# PATH of stand-ins (id says 1000, apt-get and sudo only record their arguments) keeps
# the machine's packages out of it.
#   install_as_a_user.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# stand_ins DIR WITH_SUDO: the commands packages.sh runs, the real ones but for id,
# apt-get and (when WITH_SUDO is yes) sudo.
stand_ins() {
  local dir=$1 with_sudo=$2
  mkdir -p "$dir"
  for tool in bash env grep cat rm mktemp sleep dpkg-query; do
    ln -s "$(command -v "$tool")" "$dir/$tool"
  done
  printf '#!/bin/sh\n[ "$1" = -un ] && echo someone || echo 1000\n' >"$dir/id"
  printf '#!/bin/sh\necho "apt-get $*" >>"%s/ran"\n' "$work" >"$dir/apt-get"
  if [ "$with_sudo" = yes ]; then
    printf '#!/bin/sh\necho "sudo $1" >>"%s/ran"\nexec "$@"\n' "$work" >"$dir/sudo"
  fi
  # The stand-ins alone: the links lead to the machine's own commands.
  chmod +x "$dir/id" "$dir/apt-get"
  [ "$with_sudo" != yes ] || chmod +x "$dir/sudo"
}

# install_a_missing_package DIR: packages.sh's install_missing for a package no machine
# has, with only DIR on PATH; prints its status, its standard error into $work/said.
install_a_missing_package() {
  local status=0
  PATH=$1 bash -c "source '$source_dir/scripts/packages.sh'; install_missing kelvoru-no-such-package" \
    >/dev/null 2>"$work/said" || status=$?
  echo "$status"
}

stand_ins "$work/with-sudo" yes
rm -f "$work/ran"
status=$(install_a_missing_package "$work/with-sudo")
[ "$status" -eq 0 ] || fail "with sudo, install_missing ended with $status: $(cat "$work/said")"
grep -q '^sudo env$' "$work/ran" && grep -q '^apt-get .*install .*kelvoru-no-such-package' "$work/ran" ||
  fail "with sudo, apt-get was not run through it: $(cat "$work/ran")"

stand_ins "$work/without-sudo" no
rm -f "$work/ran"
status=$(install_a_missing_package "$work/without-sudo")
[ "$status" -eq 1 ] || fail "without sudo, install_missing ended with $status, not 1: $(cat "$work/said")"
[ ! -e "$work/ran" ] || fail "without sudo, something was still run: $(cat "$work/ran")"
grep -q 'as root' "$work/said" && grep -q 'install sudo' "$work/said" ||
  fail "without sudo, the user is not told what to do: $(cat "$work/said")"
echo "ok: through sudo where it is installed; without it, told to run as root or install sudo"
