#!/usr/bin/env python3
"""Peak memory of Vistrel linked on its own against Vistrel linked to the shared C library.

Usage: linking.py ON_ITS_OWN SHARED [RUNS]

Each program runs RUNS times (3 by default), in turn, in the same 80 x 25 pseudo-terminal as
bench/peers.py, with an empty page; once it has drawn its first frame and stayed quiet, the
figures are read from /proc/PID: VmHWM from status, and from smaps the Rss of each mapped file
(the program's own, the shared libraries') and of the rest (stack, heap, anonymous pages).
"""
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from peers import Session  # noqa: E402


def rss_by_mapping(pid):
    totals, name = {}, ""
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            head = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                name = os.path.basename(head[5]) if len(head) > 5 and head[5].startswith("/") \
                    else "other"
            elif head and head[0] == "Rss:":
                totals[name] = totals.get(name, 0) + int(head[1])
    return totals


def measure(binary, tmp):
    s = Session([binary], tmp, tmp)
    try:
        s.settle()
        hwm = int(s.proc_status()["VmHWM"].split()[0])
        return hwm, rss_by_mapping(s.pid)
    finally:
        s.close()


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__.strip().splitlines()[2])
    programs = {"linked on its own": os.path.abspath(sys.argv[1]),
                "shared C library": os.path.abspath(sys.argv[2])}
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else 3
    with tempfile.TemporaryDirectory() as tmp:
        for _ in range(runs):
            for label, binary in programs.items():
                hwm, parts = measure(binary, tmp)
                shown = ", ".join(f"{name} {kib:,}" for name, kib in
                                  sorted(parts.items(), key=lambda p: -p[1]) if kib)
                print(f"{label:18} VmHWM {hwm:6,} KiB   Rss: {shown}")


if __name__ == "__main__":
    main()
