#!/usr/bin/env bash
# Builds Vistrel and measures, in an 80 x 25 pseudo-terminal, what each key costs the terminal
# (bytes, write() calls) and the machine (CPU time, wake-ups), and what idling costs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake make libncurses-dev python3
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
exec python3 bench/driver.py build/vistrel
