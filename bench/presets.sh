#!/usr/bin/env bash
# Builds Vistrel and measures start-up and a preset save beside a large sparse presets file
# (SIZE MiB, 1024 by default): time, peak memory, and the disk space the file takes after.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake make libansilove-dev python3
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
exec python3 bench/presets.py build/vistrel "${1:-1024}"
