#!/usr/bin/env bash
# Builds the mouse benchmarks from the core library (optimised, no sanitizers) and runs them: the
# key decoder's time and heap allocations per drag report; then a drag report against an arrow key
# in text mode and in line draw mode, through the main loop, and with valgrind installed the
# instructions each takes (callgrind, two runs of different length).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake make libncurses-dev libansilove-dev
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTREL_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)" --target vistrel_mouse_bench --target vistrel_mouse_decoder_bench >/dev/null
build/vistrel_mouse_decoder_bench
echo
build/vistrel_mouse_bench
command -v valgrind >/dev/null || exit 0
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null build/vistrel_mouse_bench "$1" "$2" 2>&1 |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
echo
printf '%-58s %s\n' "instructions per key or report (callgrind)" ""
names=("text mode: Right and Left in turn" "text mode: drag reports one cell apart, to and fro"
  "line draw, pen down: Right and Left in turn" "line draw: drag reports one cell apart, to and fro")
for c in 0 1 2 3; do
  short=$(instructions "$c" 10000)
  long=$(instructions "$c" 20000)
  printf '%-58s %8d\n' "${names[$c]}" $(((long - short) / 10000))
done
