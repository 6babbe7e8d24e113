#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into
# build/fuzz/fuzz, and optionally runs one:
#   fuzz/build.sh                      build every target
#   fuzz/build.sh build <name>...      build the named targets only
#   fuzz/build.sh run <name> [seconds] build <name>, then fuzz it (default 180 s) from a copy of its corpus;
#                                      findings land in build/fuzz/findings/<name>; the run is given the
#                                      dictionary fuzz/int_edges.dict (the int range's edges)
# FUZZ_JOBS sets the build's parallel jobs (default 4).
# A finding, once mended, goes into fuzz/crashes/<name>/, where ./test.sh replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
# Line tables are enough for the findings' stack traces and keep the compile of the whole suite short.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -gline-tables-only -O1"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DSUITE_FUZZ=ON -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS_DEBUG= -DCMAKE_CXX_FLAGS_DEBUG= \
  -DCMAKE_C_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
  -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" >/dev/null
if [ "${1:-}" = run ]; then
  targets=fuzz_${2:?"which target?"}
elif [ "${1:-}" = build ]; then
  shift
  targets=$(printf 'fuzz_%s ' "$@")
else
  targets=$(sed -n 's/^suite_add_fuzz_target(\([a-z_0-9]*\).*/fuzz_\1/p' fuzz/CMakeLists.txt)
fi
nice cmake --build "$build" -j "${FUZZ_JOBS:-4}" --target $targets

if [ "${1:-}" = run ]; then
  name=${2:?"which target?"}
  seconds=${3:-180}
  work="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$work" "$findings"
  cp -n fuzz/corpus/"$name"/* "$work"/ 2>/dev/null || true
  corpora=("$work")
  if [ -d fuzz/crashes/"$name" ]; then
    corpora+=(fuzz/crashes/"$name")
  fi
  LSAN_OPTIONS=suppressions=fuzz/lsan_suppressions.txt QT_QPA_PLATFORM=offscreen nice "$build/fuzz/fuzz_$name" -max_total_time="$seconds" \
    -rss_limit_mb=2048 -dict=fuzz/int_edges.dict -artifact_prefix="$findings/" "${corpora[@]}" 2>&1 | tail -n 30
fi
