#!/usr/bin/env bash
# Builds the undo benchmark from the core library (optimised, no sanitizers) and runs it: the
# memory of 1,000 steps and the cost of undoing a full-page step against a full repaint.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake make libncurses-dev libansilove-dev
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTREL_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)" --target vistrel_undo_bench >/dev/null
exec build/vistrel_undo_bench
