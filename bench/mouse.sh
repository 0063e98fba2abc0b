#!/usr/bin/env bash
# Builds the mouse report benchmark from the core library (optimised, no sanitizers) and runs
# it: the key decoder's time and heap allocations per drag report.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake make libncurses-dev libansilove-dev
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTREL_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)" --target vistrel_mouse_bench >/dev/null
exec build/vistrel_mouse_bench
