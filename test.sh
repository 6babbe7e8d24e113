#!/usr/bin/env bash
# Installs what is missing, builds the suite and its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup.sh
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_BUILD_TESTS=ON -DSUITE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --timeout 300 -j "$(nproc)" "$@"
