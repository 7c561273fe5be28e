#!/usr/bin/env bash
# Checks that the includes run one way through the layers and that the changed
# files keep the format; builds once with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test headless, each suite on its
# own, beside the fuzz targets (each replays its saved inputs and fuzzes a few
# seconds); then runs the threaded tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh
veltra_install_packages

scripts/schichten_pruefen.sh

# The files this branch changed keep the project's format (.clang-format),
# whole, as scripts/format_anwenden.sh leaves them (hand-laid tables between
# clang-format off and on). A file that was not formatted yet where the branch
# began is checked only on the lines the branch changed, so that branches
# still merge. Skipped where clang-format is missing.
if command -v git-clang-format >/dev/null && git rev-parse --git-dir >/dev/null 2>&1; then
  basis=$(git merge-base HEAD origin/main 2>/dev/null || git merge-base HEAD main 2>/dev/null || true)
  if [ -n "$basis" ]; then
    ganz=() zeilen=()
    while IFS= read -r -d '' datei; do
      if git show "$basis:$datei" 2>/dev/null |
        clang-format --assume-filename="$datei" --dry-run --Werror >/dev/null 2>&1; then
        ganz+=("$datei")
      else
        zeilen+=("$datei")
      fi
    done < <(git diff -z --name-only --diff-filter=AM "$basis" -- 'src/*.h' 'src/*.cpp' 'tests/*.h' \
      'tests/*.cpp' 'tools/*.h' 'tools/*.cpp' 'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')
    if [ ${#ganz[@]} -gt 0 ] && ! scripts/format_anwenden.sh --pruefen "${ganz[@]}"; then
      echo "Format: the files above differ from .clang-format (scripts/format_anwenden.sh FILE... mends them)." >&2
      exit 1
    fi
    if [ ${#zeilen[@]} -gt 0 ]; then
      format=$(git clang-format --diff --extensions h,cpp "$basis" -- "${zeilen[@]}" 2>&1 || true)
      if [[ $format == diff* ]]; then
        echo "$format"
        echo "Format: the lines above differ from .clang-format (git clang-format $basis mends them)." >&2
        exit 1
      fi
    fi
  fi
fi

export VELTRA_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs="$(nproc)"

# Every build goes through the compiler cache (scripts/packages.sh installs it),
# so that the sources a change leaves alone are not compiled again. Paths count
# from the checkout and the build folder's own path stays out of the key, so
# that another clone or worktree of the same sources finds them in the cache.
cache=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

# The demo installations that the sanitizer builds' tests read are made by a
# plain generator, which takes seconds where one built with the sanitizers
# takes minutes: run.sh's build (set up as run.sh does where it is missing, so
# that a later ./run.sh finds the game library compiled), or a folder of its
# own where that build is a sanitizer build.
werkzeuge=build
if [ -f build/CMakeCache.txt ] && grep -qE '^VELTRA_(SANITIZE|TSAN):BOOL=ON' build/CMakeCache.txt; then
  werkzeuge=build-werkzeuge
fi
if [ ! -f "$werkzeuge/CMakeCache.txt" ]; then
  cmake -S . -B "$werkzeuge" -DCMAKE_BUILD_TYPE=Release -DVELTRA_TESTS=OFF -DVELTRA_BENCH=OFF \
    -DVELTRA_LTO_JOBS="$(((jobs + 1) / 2))" "${cache[@]}" >/dev/null
fi
cmake --build "$werkzeuge" -j"$jobs" --target veltra_demogen veltra_saison veltra_gross
demogen=(-DVELTRA_DEMOGEN="$PWD/$werkzeuge/tools/veltra_demogen")

# The large league system's whole season, every match in the engine, played by
# the plain build's season driver (under the sanitizers the suite plays only
# its first months): on a copy of the installation, which the driver writes
# into. Every one of the 36 leagues ends with each club's matches all played,
# every cup with its winner.
gross="$PWD/$werkzeuge/saison-gross"
rm -rf "$gross" && mkdir -p "$gross" && cp -r "$werkzeuge/gross/app" "$gross/app"
sed "s#^@=$PWD/$werkzeuge/gross/app\$#@=$gross/app#" "$werkzeuge/gross/registry.txt" >"$gross/registry.txt"
"$werkzeuge/veltra_saison" --saisons 1 --seed 42 --registry "$gross/registry.txt" >"$gross/ausgabe.txt"
if ! awk '
  /^=== Saison / { drin = 1; next }
  !drin { next }
  /^Wechsel: / { drin = 0; next }
  /^  Pl\. Verein / { ++ligen; next }
  /^ +[0-9]+\. / { ++vereine[ligen]; spiele[ligen, vereine[ligen]] = $(NF - 3); next }
  /: / { ++pokale; if (/: kein Sieger$/) { print "ohne Sieger: " $0; fehler = 1 } }
  END {
    for (l = 1; l <= ligen; ++l)
      for (v = 1; v <= vereine[l]; ++v)
        if (spiele[l, v] != 2 * (vereine[l] - 1)) { print "Liga " l ", Platz " v ": " spiele[l, v] " Spiele"; fehler = 1 }
    if (ligen != 36 || pokale < 10) { print ligen " Ligen, " pokale " Pokale"; fehler = 1 }
    exit fehler
  }' "$gross/ausgabe.txt"; then
  echo "The large league system's season did not end whole ($gross/ausgabe.txt)." >&2
  exit 1
fi

# One build serves the tests and the fuzz targets: clang with AddressSanitizer
# and UndefinedBehaviorSanitizer, the game library compiled once with the
# fuzzer's coverage counters and linked into both. CTest runs every suite of
# every test program as a test of its own (tests/CMakeLists.txt) and the fuzz
# targets' replays and short runs beside them (fuzz/CMakeLists.txt). Each
# entry has its own bound there, a few times what it needs, so that a hung
# test ends the run in minutes; the timeout here is the bound of any entry
# without one. A build folder left by an older
# test.sh that built the tests with gcc is set up anew.
if [ -f build-test/CMakeCache.txt ] && ! grep -q '^VELTRA_FUZZ:BOOL=ON' build-test/CMakeCache.txt; then
  rm -rf build-test
fi
CC=clang CXX=clang++ cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVELTRA_SANITIZE=ON -DVELTRA_FUZZ=ON \
  -DVELTRA_BENCH=OFF "${cache[@]}" "${demogen[@]}" >/dev/null
cmake --build build-test -j"$jobs"
(cd build-test && ctest --output-on-failure -j"$jobs" --timeout 300)

# The threaded parts (timer, pointer, display lock, the headless harness
# running the whole program, and the day's matches stepping side by side) once
# more under ThreadSanitizer, built with clang: only the programs that hold
# them, and only their threaded suites run.
CC=clang CXX=clang++ cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DVELTRA_TSAN=ON -DVELTRA_BENCH=OFF \
  "${cache[@]}" "${demogen[@]}" >/dev/null
cmake --build build-tsan -j"$jobs" --target test_platform test_graphics test_menu test_setup test_match
(cd build-tsan && ctest --output-on-failure -j"$jobs" --timeout 300 -L threads)
