#!/usr/bin/env bash
# Installs what is missing, builds the suite, installs it for this user and starts it.
# With SUITE_INSTALL_ONLY=1 it stops after the installation (used by CI).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

target="${XDG_DATA_HOME:-$HOME/.local/share}/zervolan"
# From here on a good installation is silent: every line it prints up to the last one is an error.
echo "Installing the suite into $target."
./scripts/install-suite.sh "$build/suite" "$target"
# The timing-belt catalogue's data source, registered for this user unless a complete entry is there.
"$target/register_timing_catalogue" || echo "The timing-belt catalogue could not be registered as a data source." >&2
# The address database's data source, registered again when its entry is incomplete, its file is gone (the suite
# directory moved) or it does not connect.
"$target/register_address_database" || echo "The address database could not be registered as a data source." >&2
# The calculation archive's data source, registered for this user unless a complete entry is there (a team's shared
# archive stays as it is).
"$target/register_calculation_archive" || echo "The calculation archive could not be registered as a data source." >&2

if [ "${SUITE_INSTALL_ONLY:-0}" = 1 ]; then
  echo "Built the suite into $build/suite and installed it into $target."
  exit 0
fi
for front in startpanel ZERVOLAN; do
  if [ -x "$target/$front" ]; then
    exec "$target/$front" "$@"
  fi
done
echo "Built the suite into $build/suite and installed it into $target."
echo "Programs there: $(cd "$target" && find . -maxdepth 1 -type f -perm -u+x ! -name '*.so*' -printf '%f ' | sort)"
