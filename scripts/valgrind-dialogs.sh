#!/usr/bin/env bash
# Runs the dialog tests of the window layer, the host's shell and the engines under valgrind's memcheck and fails
# on any invalid read or write, use of uninitialised memory or leak of the suite's own code.
#
#   scripts/valgrind-dialogs.sh [build dir]      (default build/test; build it first, e.g. ninja -C build/test)
#
# Slow (a few minutes), so it is not part of the ctest run. Reports that belong to Qt and the other libraries are suppressed with
# scripts/valgrind/third_party.supp. Reports go to <build dir>/valgrind/.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build/test}" && pwd)"
bin="$build/tests"
out="$build/valgrind"
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
# Regular expressions (the file dialog's name filters) without compiled code, which memcheck cannot follow.
export QT_ENABLE_REGEXP_JIT=0

memcheck=(valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite,possible
          --show-leak-kinds=definite,possible --num-callers=40 --suppressions="$here/valgrind/third_party.supp")

# test executable, gtest filter, whether its started programs are checked too
runs=(
  "platform_ui_tests|*|no"
  "host_shell_program_tests|*|no"
  "host_shell_dialogs_common_tests|*|no"
  "host_shell_dialogs_values_tests|*|no"
  "host_shell_dialogs_archive_tests|*|no"
  "host_shell_dialogs_variables_tests|*|no"
  "host_shell_dialogs_form_tests|*|no"
  "host_shell_dialogs_editors_tests|*|no"
  "host_shell_dialogs_elements_tests|*|no"
  "host_shell_dialogs_calls_tests|*|no"
  "host_shell_commands_tests|*|no"
  "host_shell_view_tests|*|no"
  "host_shell_tools_tests|*|no"
  "engine_window_tests|*|no"
  "text_viewer_tests|*|no"
  "ruriveri_tests|PowerEntry*|no"
  "engine_runs_tests|ScriptedEngineRun.*|yes"
)

failed=0
for run in "${runs[@]}"; do
  IFS='|' read -r name filter children <<<"$run"
  log="$out/$name.%p.log"
  rm -f "$out/$name".*.log
  trace=(--trace-children=no)
  # Only the suite's own programs are followed, not the shell or system tools they might start.
  [[ $children == yes ]] && trace=(--trace-children=yes "--trace-children-skip=/bin/*,/usr/*")
  echo "== $name ($filter)"
  "${memcheck[@]}" "${trace[@]}" --log-file="$log" "$bin/$name" --gtest_filter="$filter" >"$out/$name.out" 2>&1
  status=$?
  if [[ $status -ne 0 ]]; then
    echo "   FAILED with status $status (see $out/$name.*)"
    failed=1
  fi
  # A started program's errors do not change the test's exit status: read every log (a log without a summary is
  # that of a forked child that went on into another program).
  for f in "$out/$name".*.log; do
    if grep -Eq "ERROR SUMMARY: [1-9]" "$f"; then
      echo "   errors in $f"
      failed=1
    fi
  done
done
[[ $failed -eq 0 ]] && echo "valgrind: clean"
exit $failed
