#!/usr/bin/env bash
# Sets up, builds, generates the demo installation and starts the game on it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh
veltra_install_packages

# Only what the game needs: the game, the demo generator and the season
# driver (tests and benchmarks have their own targets). The game and the
# driver link last, side by side, each optimising the engine across its files
# with half the build's jobs.
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVELTRA_TESTS=OFF -DVELTRA_BENCH=OFF \
  -DVELTRA_LTO_JOBS="$(((jobs + 1) / 2))" >/dev/null
cmake --build build -j"$jobs" --target veltra veltra_demogen veltra_saison

export VELTRA_REGISTRY="$PWD/build/demo/registry.txt"
# The demo installation is written anew only when it is missing or its
# generator changed: writing all of it takes many seconds on a busy machine,
# and the window would wait for it at every start.
stempel=build/demo.erzeugt
if [ ! -f "$VELTRA_REGISTRY" ] || [ ! -f "$stempel" ] || [ build/tools/veltra_demogen -nt "$stempel" ]; then
  ./build/tools/veltra_demogen build/demo --registry "$VELTRA_REGISTRY"
  touch "$stempel"
fi
exec ./build/veltra "$@"
