#!/usr/bin/env bash
# Remakes the fuzz seeds that come from the demo installation: the save game
# with every registered section (fuzz/corpus/disk_lesen/demo_spielstand, and
# the same file in fuzz/corpus/spielstand_laden/ beside its first 100 bytes,
# anfang_100) and the
# competition file (fuzz/corpus/wettbewerb_config/demo). Run it after adding or
# changing a save-game section or the generator's configuration files, and
# commit the seeds it writes; the fuzz targets refuse to start on a seed that no
# longer loads. Builds in build/ (as run.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
veltra_install_packages

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVELTRA_TESTS=OFF >/dev/null
cmake --build build -j4 --target veltra_demogen veltra_fuzz_saaten >/dev/null

demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
./build/tools/veltra_demogen "$demo/app" --small --registry "$demo/registry.txt" >/dev/null
./build/tools/veltra_fuzz_saaten "$demo" fuzz/corpus
