#!/usr/bin/env python3
"""What a drag report costs the whole program against an arrow key, in text and line draw mode.

Vistrel runs in the 80 x 25 pseudo-terminal of bench/peers.py (TERM=xterm-256color), on the same
text page as its moves, and gets one key or report at a time, each let settle before the next.
The arrow keys are the moves of bench/peers.py: 10 x Right, 10 x Down, 10 x Left, 10 x Up. The
drag reports follow the same path, one cell apart, as a terminal sends them in the SGR encoding
the program asks for (ESC [ < 32 ; column ; row M), after a press on the first cell; the path
ends where it began, so the release that ends the run is a click and selects nothing. In line
draw mode (F6) the arrows go with the pen down (F3); a drag puts it down itself.

instructions: valgrind --tool=callgrind over the whole run, once with WARM keys or reports and
once with WARM + N; (Ir(WARM + N) - Ir(WARM)) / N, start-up and quitting cancelling out, as the
keyboard figures of bench/peers.py are computed. bytes: what the program wrote to the terminal
during the N measured keys or reports, divided by N (a plain run, not under valgrind).
"""

import concurrent.futures
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import peers  # noqa: E402

WARM, N = 40, 80
F3 = b"\x1bOR"
F6 = b"\x1b[17~"
STEP = {"right": (0, 1), "down": (1, 0), "left": (0, -1), "up": (-1, 0)}


def sgr(code, row, col, final=b"M"):
    return b"\x1b[<%d;%d;%d" % (code, col, row) + final


def drags(n):
    """n drag reports along the moves' path from the cell (1, 1)."""
    row, col, out = 1, 1, []
    for move in peers.move_keys(n):
        row, col = row + STEP[move][0], col + STEP[move][1]
        out.append(sgr(32, row, col))
    return out


CASES = [
    # name, keys that set the mode up, what is measured, keys before quitting
    ("text mode: arrow keys", [], lambda n: peers.move_keys(n), []),
    ("text mode: drag reports", [sgr(0, 1, 1)], drags, [sgr(0, 1, 1, b"m")]),
    ("line draw, pen down: arrow keys", [F6, F3], lambda n: peers.move_keys(n), [peers.F10]),
    ("line draw: drag reports", [F6, sgr(0, 1, 1)], drags, [sgr(0, 1, 1, b"m"), peers.F10]),
]


def run(binary, case, count, wrapper):
    """One run of a case with count keys; returns (instructions or None, bytes of the keys)."""
    _, setup, keys_of, before_quit = case
    editor = peers.editors(binary)[0]
    tmp = tempfile.mkdtemp(prefix="mouse-drag-")
    home = peers.make_files(tmp)
    out = os.path.join(tmp, "callgrind.out")
    argv = ["valgrind", "--tool=callgrind", "-q", f"--callgrind-out-file={out}"] if wrapper else []
    quiet = peers.QUIET_VALGRIND if wrapper else peers.QUIET
    s = peers.start(editor, tmp, home, "move", argv, quiet)
    try:
        for k in setup:
            s.send(k)
        keys = keys_of(count)
        for k in keys[:WARM]:
            s.send(k)
        sent_before = len(s.output)
        measured = keys[WARM:]
        for k in measured:
            s.send(k)
        s.settle()
        key_bytes = (len(s.output) - sent_before) / len(measured) if measured else None
        for k in before_quit:
            s.send(k)
    finally:
        ok = s.quit(editor.quit_steps, timeout=120)
    ir = None
    if ok and wrapper and os.path.exists(out):
        with open(out) as f:
            for line in f:
                if line.startswith(("summary:", "totals:")):
                    ir = int(line.split()[1])
    shutil.rmtree(tmp, ignore_errors=True)
    if not ok:
        raise RuntimeError(f"{case[0]}: the program did not end on its quit keys")
    return ir, key_bytes


def main():
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/vistrel")
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, (os.cpu_count() or 2) - 1)) as ex:
        jobs = {}
        for case in CASES:
            jobs[(case[0], "short")] = ex.submit(run, binary, case, WARM, True)
            jobs[(case[0], "long")] = ex.submit(run, binary, case, WARM + N, True)
            jobs[(case[0], "bytes")] = ex.submit(run, binary, case, WARM + N, False)
        print(f"{'each key or report':36} {'instructions':>12} {'bytes':>6}")
        for case in CASES:
            short = jobs[(case[0], "short")].result()[0]
            long = jobs[(case[0], "long")].result()[0]
            key_bytes = jobs[(case[0], "bytes")].result()[1]
            per = (long - short) / N if short is not None and long is not None else float("nan")
            print(f"{case[0]:36} {per:12,.0f} {key_bytes:6.1f}")


if __name__ == "__main__":
    main()
