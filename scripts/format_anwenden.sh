#!/usr/bin/env bash
# Formats every C++ source of the tree with .clang-format, whole files.
# Hand-laid tables (entries several to a line, padded into columns, or one
# braced row a line) that clang-format would reflow are put between
# `// clang-format off` and `// clang-format on` first, so that they stay as
# they read (scripts/format_tabellen.py). A second run changes nothing.
#
#   scripts/format_anwenden.sh            formats the tree in place
#   scripts/format_anwenden.sh --pruefen  changes nothing; exit 1 if a file would change
#   scripts/format_anwenden.sh --liste    also names every table it guards
#
# Files may be named after the options; by default every .h and .cpp under
# src, tests, tools, bench and fuzz that git knows.
set -euo pipefail
cd "$(dirname "$0")/.."

optionen=()
while [ $# -gt 0 ] && [[ $1 == --* ]]; do
  optionen+=("$1")
  shift
done

if ! command -v clang-format >/dev/null; then
  echo "clang-format fehlt (scripts/packages.sh installiert es)." >&2
  exit 2
fi

if [ $# -gt 0 ]; then
  printf '%s\0' "$@"
else
  git ls-files -z -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'tools/*.h' 'tools/*.cpp' \
    'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp'
fi | xargs -0 -r -n 16 -P "${VELTRA_FORMAT_JOBS:-3}" python3 scripts/format_tabellen.py ${optionen[@]+"${optionen[@]}"}
