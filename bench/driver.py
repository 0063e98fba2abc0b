#!/usr/bin/env python3
"""Runs vistrel in an 80 x 25 pseudo-terminal, one key at a time, and reports what each key costs.

Per scenario it prints the bytes written to the terminal per key, the write() calls per key
(the process's write system calls, from /proc/PID/io syscw), the CPU time the process used
(/proc/PID/stat utime + stime) and its wake-ups (/proc/PID/status voluntary context switches).
After each key it waits until the output has settled: no byte for SETTLE seconds.
"""

import os
import pty
import select
import struct
import sys
import termios
import fcntl
import time

ROWS, COLS = 25, 80
SETTLE = 0.03        # quiet time that ends a key's output
NO_OUTPUT = 0.15     # how long a key that draws nothing is given
TICK = os.sysconf("SC_CLK_TCK")

ALT_INS = b"\x1b[2;3~"
ALT_DEL = b"\x1b[3;3~"
F7 = b"\x1b[18~"
F10 = b"\x1b[21~"
RIGHT, DOWN, LEFT, UP = b"\x1b[C", b"\x1b[B", b"\x1b[D", b"\x1b[A"

# Box glyphs of code page 437, three UTF-8 bytes each; no cell equals the one above it.
BOX = "─│┌┐└┘├┤┬┴┼═║╔╗╚╝╠╣╦╩╬╒╕╘╛"


def box_page():
    return [[BOX[(r + c) % len(BOX)] for c in range(COLS)] for r in range(24)]


class Program:
    def __init__(self, binary, args=()):
        pid, fd = pty.fork()
        if pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
            os.environ["TERM"] = "xterm-256color"
            os.execv(binary, [binary] + list(args))
        self.pid, self.fd = pid, fd
        self.settle()
        # The title page and the distribution notice each wait for a key.
        for _ in range(2):
            os.write(self.fd, b" ")
            self.settle()

    def read_settled(self, quiet, first):
        data, reads = b"", 0
        deadline = first
        while True:
            ready, _, _ = select.select([self.fd], [], [], deadline)
            if not ready:
                return data, reads
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                return data, reads
            if not chunk:
                return data, reads
            data += chunk
            reads += 1
            deadline = quiet

    def settle(self):
        return self.read_settled(SETTLE, 2.0)

    def key(self, k):
        os.write(self.fd, k)
        return self.read_settled(SETTLE, NO_OUTPUT)

    def stats(self):
        with open(f"/proc/{self.pid}/io") as f:
            io = dict(line.split(": ") for line in f.read().splitlines())
        with open(f"/proc/{self.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        with open(f"/proc/{self.pid}/status") as f:
            status = dict(line.split(":\t") for line in f.read().splitlines() if ":\t" in line)
        return {
            "writes": int(io["syscw"]),
            "cpu_ms": (int(fields[11]) + int(fields[12])) * 1000 / TICK,
            "wakeups": int(status["voluntary_ctxt_switches"]),
        }

    def end(self):
        os.write(self.fd, F10)
        self.settle()
        os.write(self.fd, b"y\r")
        self.settle()
        try:
            os.waitpid(self.pid, 0)
        except ChildProcessError:
            pass
        os.close(self.fd)


def measure(program, name, keys, target=None):
    before = program.stats()
    sizes, writes = [], []
    for k in keys:
        w0 = program.stats()["writes"]
        data, _ = program.key(k)
        sizes.append(len(data))
        writes.append(program.stats()["writes"] - w0)
    after = program.stats()
    n = len(keys)
    row = {
        "scenario": name,
        "keys": n,
        "bytes/key": sum(sizes) / n,
        "max bytes": max(sizes),
        "writes/key": sum(writes) / n,
        "max writes": max(writes),
        "cpu ms": after["cpu_ms"] - before["cpu_ms"],
        "wakeups/key": (after["wakeups"] - before["wakeups"]) / n,
    }
    if target:
        row["target"] = target(sizes, writes)
    return row


def repaint_minimum(pages):
    """Bytes no renderer can go below: each changed cell's glyph (blank 1 byte, box glyph 3)."""
    minimum = []
    for old, new in zip(pages, pages[1:]):
        cost = 0
        for r in range(24):
            for c in range(COLS):
                if old[r][c] != new[r][c]:
                    cost += len(new[r][c].encode())
        minimum.append(cost)
    return minimum


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/vistrel"
    rows = []

    p = Program(binary)
    text = [bytes([ord("a") + i % 26]) for i in range(200)]
    rows.append(measure(p, "typing 200 characters", text,
                        lambda s, w: "ok" if max(s) <= 30 and max(w) == 1 else "MISSED (1 write, <= 30 bytes)"))
    moves = [RIGHT] * 50 + [DOWN] * 50 + [LEFT] * 50 + [UP] * 50
    rows.append(measure(p, "200 cursor moves", moves,
                        lambda s, w: "ok" if max(s) <= 12 else "MISSED (<= 12 bytes)"))
    p.end()

    p = Program(binary)
    page = box_page()
    for r in range(24):
        os.write(p.fd, "".join(page[r]).encode())
        p.settle()
    blank = [" "] * COLS
    pages = [page]
    for i in range(20):
        last = pages[-1]
        pages.append([blank] + last[:23] if i % 2 == 0 else last[1:] + [blank])
    minimum = repaint_minimum(pages)
    repaint_keys = [ALT_INS if i % 2 == 0 else ALT_DEL for i in range(20)]

    # With a scroll region a moved row costs an insert or delete line; without one, every cell
    # that changed (the floor repaint_minimum gives).
    def rows_moved_target(sizes, _writes):
        verdict = "ok" if max(sizes) <= 20 else "MISSED (<= 20 bytes with a scroll region)"
        return f"{verdict}; sending the changed cells would take {sum(minimum) // len(minimum)}"

    rows.append(measure(p, "20 row moves (Alt+Ins/Alt+Del)", repaint_keys, rows_moved_target))
    # F7 repairs a screen someone else may have written over: every non-blank cell again.
    glyph_bytes = sum(len(ch.encode()) for row in pages[-1] for ch in row if ch != " ")
    rows.append(measure(p, "F7 on an unchanged page", [F7] * 5,
                        lambda s, w: "ok" if min(s) >= glyph_bytes else
                        f"MISSED (every cell again: at least {glyph_bytes} bytes)"))

    before = p.stats()
    time.sleep(10)
    data, _ = p.read_settled(0, 0)
    after = p.stats()
    idle_wakeups = after["wakeups"] - before["wakeups"]
    idle_cpu = after["cpu_ms"] - before["cpu_ms"]
    rows.append({
        "scenario": "10 s idle", "keys": 0, "bytes/key": len(data), "max bytes": len(data),
        "writes/key": after["writes"] - before["writes"], "max writes": 0, "cpu ms": idle_cpu,
        "wakeups/key": idle_wakeups,
        "target": "ok" if idle_wakeups == 0 and idle_cpu == 0 else "MISSED (zero wake-ups and CPU)",
    })
    p.end()

    print(f"{'scenario':38} {'keys':>4} {'bytes/key':>9} {'max':>5} {'writes/key':>10} "
          f"{'cpu ms':>6} {'wakeups/key':>11}  target")
    for row in rows:
        print(f"{row['scenario']:38} {row['keys']:>4} {row['bytes/key']:>9.1f} {row['max bytes']:>5} "
              f"{row['writes/key']:>10.2f} {row['cpu ms']:>6.0f} {row['wakeups/key']:>11.2f}  "
              f"{row.get('target', '')}")
    print("\nwrites are the process's write() system calls (/proc/PID/io syscw); the idle row gives "
          "totals over 10 s.")


if __name__ == "__main__":
    main()
