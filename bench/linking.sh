#!/usr/bin/env bash
# Builds Vistrel twice, linked on its own (build/) and linked to the shared C library
# (build-shared/, -DVISTREL_STATIC=OFF), and compares the memory each takes once started
# (bench/linking.py). Takes a few seconds after the builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake make libncurses-dev python3
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
cmake -S . -B build-shared -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTREL_STATIC=OFF >/dev/null
cmake --build build-shared -j"$(nproc)" >/dev/null
exec python3 bench/linking.py build/vistrel build-shared/vistrel "${1:-3}"
