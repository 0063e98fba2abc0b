#!/usr/bin/env bash
# Builds Vistrel twice, linked to the shared libraries as it is by default (build/) and
# standalone (build-standalone/, -DVISTREL_STATIC=ON), and measures what a running copy of each
# costs the machine beside the peers installed (bench/memory.py: Rss, Pss and private pages).
# Takes about a minute after the builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake make libncurses-dev libansilove-dev python3
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTREL_STATIC=OFF >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
cmake -S . -B build-standalone -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTREL_STATIC=ON >/dev/null
cmake --build build-standalone -j"$(nproc)" >/dev/null
sync  # pages just written count as dirty until they reach the disk
for program in build/vistrel build-standalone/vistrel; do
  strip -o "$program.stripped" "$program"
  echo "$program: $(stat -c %s "$program.stripped") bytes stripped"
  rm -f "$program.stripped"
done
exec python3 bench/memory.py build/vistrel build-standalone/vistrel "${1:-3}"
