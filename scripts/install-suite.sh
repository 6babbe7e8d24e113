#!/usr/bin/env bash
# Copies a built suite directory into the user's suite directory: executables, libraries and the programs' dialog
# templates (*.dlg, which belong to the build's code) are replaced by the new build; data files are copied only
# where the user has none yet.
set -euo pipefail
src="$1"
dst="$2"
mkdir -p "$dst"
cd "$src"
find . -type d -print0 | while IFS= read -r -d '' d; do mkdir -p "$dst/$d"; done
find . -type f -print0 | while IFS= read -r -d '' f; do
  if [ "$(dirname "$f")" = "." ] && { [ -x "$f" ] || [[ "$f" == *.so* ]] || [[ "$f" == *.dlg ]]; }; then
    # Copied under a new name and renamed over the old file: a program of the suite that is running keeps the
    # file it loaded, where a copy into the old file would change a loaded library under it and crash it.
    cp -f "$f" "$dst/$f.installing"
    mv -f "$dst/$f.installing" "$dst/$f"
  elif [ ! -e "$dst/$f" ]; then
    cp "$f" "$dst/$f"
  fi
done
