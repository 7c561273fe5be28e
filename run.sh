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
# The build writes the demo installation (the season driver plays it by
# default) whenever its generator changed; here it is written only where the
# build left none, so that a fresh set-up does not write it twice.
stempel=build/demo.fertig
if [ ! -f "$VELTRA_REGISTRY" ] || [ ! -f "$stempel" ] || [ build/tools/veltra_demogen -nt "$stempel" ]; then
  ./build/tools/veltra_demogen build/demo --registry "$VELTRA_REGISTRY"
  touch "$stempel"
fi
exec ./build/veltra "$@"
