#!/usr/bin/env bash
# Installs what is missing, builds the suite and its tests, and runs every test: each alone (ctest), then every test
# program whole.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup.sh
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_BUILD_TESTS=ON -DSUITE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc)" "$@" || status=$?
# Without a choice of tests, every test program runs once more whole, in shuffled order: a test that passes only
# after, or only without, another fails there.
if [ $# -eq 0 ]; then
  ./scripts/whole-test-programs.sh "$build" || status=1
fi
exit "$status"
