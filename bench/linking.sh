#!/usr/bin/env bash
# Builds Vistrel twice, linked to the shared libraries as it is by default (build/) and
# standalone (build-standalone/, -DVISTREL_STATIC=ON), and measures both beside the peers
# installed, in one run: what the start to the first frame, a load, an import and an export
# cost in instructions and system calls, against mg and iconv among others (bench/startup.py),
# then what a running copy costs the machine (bench/memory.py: Rss, Pss, private pages, and what
# a second copy adds). Takes a few minutes after the builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake make libncurses-dev libansilove-dev python3 valgrind strace libc-bin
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
python3 bench/startup.py build/vistrel build-standalone/vistrel
echo
exec python3 bench/memory.py build/vistrel build-standalone/vistrel "${1:-3}"
