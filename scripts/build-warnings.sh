#!/usr/bin/env bash
# Prints the warnings of the compiler, its back ends and the linker that a build log holds (colours taken
# off), one a line; nothing when there are none. A warning names where it stands (a path, which may hold
# blanks, with a line number) or the tool that gave it (cc1plus, lto1, lto-wrapper, clang++, ld, ...).
#   scripts/build-warnings.sh <log>
set -euo pipefail
log=${1:?which log?}
[ -r "$log" ] || { echo "build-warnings.sh: cannot read $log" >&2; exit 2; }
tools='cc1|cc1plus|cc1obj|lto1|lto-wrapper|collect2|gcc|g\+\+|cc|c\+\+|clang|clang\+\+|<command-line>'
sed 's/\x1b\[[0-9;]*[mK]//g' "$log" | grep -E \
  -e '^.+:[0-9]+(:[0-9]+)?: warning: ' \
  -e "^([^ :]*/)?($tools)(-[0-9.]+)?: warning: " \
  -e '^([^ :]*/)?ld(\.[a-z]+)?: (.+: )?warning: ' || true
