#!/usr/bin/env bash
# Installs what is missing, builds the suite and its tests, and runs every test: each alone (ctest), then every test
# program whole.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup.sh
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_BUILD_TESTS=ON -DSUITE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

# The fuzz inputs again, replayed by programs built with the address and undefined-behaviour sanitizers in a tree of
# their own: an input whose fault comes back (an overflow, a read out of bounds) stops its replay and fails here.
# Line tables are enough for the sanitizers' reports and keep the build short.
sanitized=build/sanitize
cmake -S . -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 \
  -DSUITE_SANITIZE=ON -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF >/dev/null
cmake --build "$sanitized" -j "$(nproc)" --target fuzz_replays
(cd "$sanitized" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j "$(nproc)" -L fuzz)

export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc)" "$@" || status=$?
# Without a choice of tests, every test program runs once more whole, in shuffled order: a test that passes only
# after, or only without, another fails there.
if [ $# -eq 0 ]; then
  ./scripts/whole-test-programs.sh "$build" || status=1
fi
exit "$status"
