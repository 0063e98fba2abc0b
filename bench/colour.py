#!/usr/bin/env python3
"""What colour costs the terminal: typing with a coloured pen, and F7 on a page of colours.

Usage: colour.py VISTREL

Runs Vistrel in the same 80 x 25 pseudo-terminal as bench/driver.py (TERM=xterm-256color, one
key at a time, each key's output let settle) and counts the bytes written per key:

  typing, one pen     100 characters typed in the pen yellow on blue (0x1E) after one warm-up
                      character, against the same 100 typed in the default pen in another
                      copy: the cells before each hold the same attribute, so each key may
                      cost no more than it does without colour (the character, and at the
                      end of a row the move to the next).
  typing, pen changes 50 times: Alt+N or the palette changes the pen, then one character; the
                      least is the character and one SGR sequence (at most 12 bytes allowed).
  F7, alternating     F7 on a page whose cells alternate between bright yellow on blue (0x1E)
                      and bright green on blue (0x1A), loaded from a BIN file. The minimum is
                      derived: ESC[H ESC[m ESC[2J (10 bytes) to start from a known screen, the
                      first cell's rendition ESC[93;44m (8 bytes), then per cell its glyph
                      (1 byte, 'x') and, from the second cell on, the change of foreground,
                      ESC[92m or ESC[93m (5 bytes): 10 + 8 + 1920 + 1919 x 5 bytes. Rows
                      follow each other through the terminal's automatic wrap, which costs
                      nothing. The cursor's final placement and its shape are not counted.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver import Program  # noqa: E402

ALT_P, ALT_N = b"\x1bp", b"\x1bn"
RIGHT, DOWN, ENTER = b"\x1b[C", b"\x1b[B", b"\r"
F7 = b"\x1b[18~"
PEN_KEYS = [ALT_N, ALT_P] + [RIGHT] * 7 + [DOWN, ENTER]  # grey -> yellow (14) on blue (1)


def alternating_bin(path):
    cells = bytearray()
    for r in range(24):
        for c in range(80):
            cells += b"x" + bytes([0x1E if (r * 80 + c) % 2 == 0 else 0x1A])
    with open(path, "wb") as f:
        f.write(cells)


def main():
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/vistrel")
    results = []
    p = Program(binary)
    p.key(b"a")
    plain = [len(p.key(b"b")[0]) for _ in range(100)]
    p.end()
    p = Program(binary)
    for k in PEN_KEYS:
        p.key(k)
    p.key(b"a")
    one_pen = [len(p.key(b"b")[0]) for _ in range(100)]
    results.append(("typing, default pen", plain, "", True))
    results.append(("typing, one pen", one_pen, "each key no more than without colour",
                    all(c <= d for c, d in zip(one_pen, plain))))
    changes = []
    for i in range(50):
        for k in [ALT_N] if i % 2 else PEN_KEYS:
            p.key(k)
        changes.append(len(p.key(b"c")[0]))
    results.append(("typing, pen changes", changes, "at most 1 + 12 bytes a key",
                    max(changes) <= 13))
    p.end()

    with tempfile.TemporaryDirectory() as tmp:
        alternating_bin(os.path.join(tmp, "alt.bin"))
        cwd = os.getcwd()
        os.chdir(tmp)
        try:
            p = Program(binary, ["alt.bin"])
        finally:
            os.chdir(cwd)
        minimum = 10 + 8 + 1920 + 1919 * 5
        f7 = [len(p.key(F7)[0]) for _ in range(5)]
        p.end()
    results.append(("F7, alternating colours", f7,
                     f"within 110% of the minimum {minimum:,} bytes",
                     max(f7) <= minimum * 1.10))

    print(f"{'scenario':28} {'keys':>5} {'bytes/key':>10} {'max':>6}  target")
    for name, sizes, target, ok in results:
        verdict = f"{target}: {'ok' if ok else 'MISSED'}" if target else ""
        print(f"{name:28} {len(sizes):>5} {sum(sizes) / len(sizes):>10.1f} {max(sizes):>6}  "
              f"{verdict}")
    print(f"F7 against the minimum: {max(f7) / minimum * 100:.1f}%")


if __name__ == "__main__":
    main()
