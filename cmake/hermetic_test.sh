#!/bin/sh
# Runs one test program with a home, XDG directories, ODBC ini files and a temporary folder (TMPDIR) of its own,
# so that the user's installation and data sources never reach a test and everything a test writes is removed
# with the directory when the program ends. Pictures kept for looking at go to the folder SUITE_CAPTURE_DIR names
# (an absolute path), when it is set. A test program started without this script makes such a directory itself
# (platform/testing/test_environment.h); SUITE_TEST_FOLDER tells it that it runs in this one.
dir=$(mktemp -d "${TMPDIR:-/tmp}/suite-test.XXXXXX") || exit 1
trap 'rm -rf "$dir"' EXIT
trap 'exit 143' TERM INT
mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/cache" "$dir/state" "$dir/runtime" "$dir/odbc" "$dir/tmp"
chmod 700 "$dir/runtime"
# The installed drivers stay known; no data source of the system or of the user does. Their logs stay off: the
# PostgreSQL driver's communication log, on in Debian's entry, would write psqlodbc_*.log files into /tmp.
if [ -r /etc/odbcinst.ini ]; then
  sed -e 's/^\([[:space:]]*\)\(CommLog\|Debug\)\([[:space:]]*\)=.*/\1\2\3=0/I' /etc/odbcinst.ini >"$dir/odbc/odbcinst.ini"
fi
: >"$dir/odbc/odbc.ini"
: >"$dir/home/.odbc.ini"
export HOME="$dir/home"
export XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache"
export XDG_STATE_HOME="$dir/state" XDG_RUNTIME_DIR="$dir/runtime"
export ODBCINI="$dir/home/.odbc.ini" ODBCSYSINI="$dir/odbc" TMPDIR="$dir/tmp"
unset ODBCINSTINI
export SUITE_TEST_FOLDER="$dir"
if [ -n "${SUITE_CAPTURE_DIR:-}" ]; then
  mkdir -p "$SUITE_CAPTURE_DIR" || exit 1
fi
"$@"
