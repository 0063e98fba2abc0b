#!/usr/bin/env bash
# Builds Vistrel (RelWithDebInfo) and counts, with callgrind, the instructions and bytes of the
# whole-page operations (redraw, row moves, clearing the page, its undo and redo, a paste, the
# first help page, a carried block) beside the installed peers (bench/whole_page.py).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake make libncurses-dev libansilove-dev python3 valgrind
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
exec python3 bench/whole_page.py build/vistrel "$@"
