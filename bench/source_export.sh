#!/usr/bin/env bash
# Builds Vistrel and compares the time of one screen's --export in each source language with
# iconv -f CP437 -t UTF-8 of the same file (bench/source_export.py: the median of many runs),
# for the program as a distribution links it (build/) and the standalone one (build-static/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake make libncurses-dev libansilove-dev python3 libc-bin
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
cmake -S . -B build-static -DCMAKE_BUILD_TYPE=Release -DVISTREL_STATIC=ON >/dev/null
cmake --build build-static -j"$(nproc)" >/dev/null
exec python3 bench/source_export.py "$@" build/vistrel build-static/vistrel
