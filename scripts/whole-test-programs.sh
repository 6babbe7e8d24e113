#!/usr/bin/env bash
# Runs every test program of a build whole, all its tests in one process and in shuffled order, each through the
# hermetic launcher, several at once: a test that passes only after, or only without, another fails here.
# One seed serves the whole run; it is printed, and SUITE_SHUFFLE_SEED=<seed> replays it.
# Usage: scripts/whole-test-programs.sh <build dir> [parallel runs]
set -uo pipefail

build=$(cd "$1" && pwd) || exit 1
jobs=${2:-$(nproc)}
root=$(cd "$(dirname "$0")/.." && pwd)
launcher="$root/cmake/hermetic_test.sh"
list="$build/tests/test_programs.txt"
[ -r "$list" ] || { echo "No list of test programs: $list" >&2; exit 1; }
seed=${SUITE_SHUFFLE_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}
# A whole program takes at most this long (seconds).
limit=${SUITE_WHOLE_PROGRAM_TIMEOUT:-1500}

logs=$(mktemp -d "${TMPDIR:-/tmp}/whole-test-programs.XXXXXX") || exit 1
trap 'rm -rf "$logs"' EXIT

echo "Every test program whole, in shuffled order (seed $seed):"
export build launcher logs seed limit
# Each program writes its output to <name>.log and its exit status to <name>.status.
xargs -P "$jobs" -I{} sh -c '
  QT_QPA_PLATFORM=offscreen timeout -k 10 "$limit" sh "$launcher" "$build/tests/$1" \
    --gtest_shuffle --gtest_random_seed="$seed" --gtest_color=no >"$logs/$1.log" 2>&1
  echo $? >"$logs/$1.status"' sh {} <"$list"

passed=0
failed=0
while IFS= read -r program; do
  [ -n "$program" ] || continue
  status=$(cat "$logs/$program.status" 2>/dev/null || echo "not run")
  if [ "$status" = 0 ]; then
    passed=$((passed + 1))
    continue
  fi
  failed=$((failed + 1))
  echo "FAILED whole: $program with seed $seed (exit status $status); again with:"
  echo "  QT_QPA_PLATFORM=offscreen sh cmake/hermetic_test.sh $build/tests/$program --gtest_shuffle --gtest_random_seed=$seed"
  # The line each failed test ends with, else the end of the output (a crash, a timeout).
  if grep -Eq '^\[  FAILED  \] .* \([0-9]+ ms\)$' "$logs/$program.log"; then
    grep -E '^\[  FAILED  \] .* \([0-9]+ ms\)$' "$logs/$program.log" | sed 's/^/  /'
  else
    tail -n 20 "$logs/$program.log" | sed 's/^/  /'
  fi
done <"$list"
echo "Whole test programs: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
