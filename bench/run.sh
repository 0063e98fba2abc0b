#!/usr/bin/env bash
# Builds Vistrel and measures, in an 80 x 25 pseudo-terminal, what each key costs the terminal
# (bytes, write() calls) and the machine (CPU time, wake-ups), and what idling costs
# (bench/driver.py) and what colour costs (bench/colour.py); then Vistrel side by side with the
# peers nano, mg, vim and dte where they are installed - instructions, bytes and system calls per
# key, memory, start-up, idle - and Vistrel's repaints against a computed minimum
# (bench/peers.py); a drag report against an arrow key (bench/mouse_drag.py); and the whole-page
# operations beside the peers, instructions and bytes (bench/whole_page.py). Takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake make libncurses-dev libansilove-dev python3 valgrind strace
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
python3 bench/driver.py build/vistrel
echo
python3 bench/colour.py build/vistrel
echo
python3 bench/peers.py build/vistrel
echo
python3 bench/mouse_drag.py build/vistrel
echo
exec python3 bench/whole_page.py build/vistrel
