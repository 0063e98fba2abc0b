#!/usr/bin/env python3
"""What one running copy of Vistrel costs the machine, both links beside the peers, in one run.

Usage: memory.py SHARED [STANDALONE] [RUNS]

Each program (Vistrel linked to the shared libraries, Vistrel standalone where given, and the
peers nano, mg, vim and dte where installed) runs RUNS times (3 by default), in turn, in the same
80 x 25 pseudo-terminal as bench/peers.py: Vistrel on its empty page past the opening pages, a
peer on an empty new file. Once it has drawn its first frame and stayed quiet, three figures
are read from /proc/PID/smaps_rollup, in KiB:

  Rss      every page the process has in memory, its own and those it shares;
  Pss      proportional set size: each page divided by the number of processes mapping it,
           so the shared C library counts only in part and a program's share of what it
           shares with everything else stays small; what the copy costs the machine;
  private  Private_Clean + Private_Dirty: pages no other process maps, freed when it ends
           (the unique set size, Uss);
  added    what a second copy started beside the first costs: its private pages plus its page
           tables (VmPTE), read once both have drawn their first frame.

Pss depends on what else runs: a library that this copy alone maps counts whole, so the
figures are for a machine where the usual programs (a shell, this script) run beside it.
Printed as the lowest and highest of the runs.
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from peers import Session, editors, find_binary, make_files  # noqa: E402

FIELDS = ("Rss", "Pss", "private", "added")
HEADINGS = {"private": "private (Uss)", "added": "second copy adds"}


def rollup(pid):
    values = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            head = line.split()
            if len(head) >= 2 and head[0].endswith(":"):
                values[head[0][:-1]] = int(head[1])
    return {"Rss": values["Rss"], "Pss": values["Pss"],
            "private": values["Private_Clean"] + values["Private_Dirty"]}


def started(argv, tmp, home, opening_keys):
    s = Session(argv, tmp, home)
    s.settle(0.3, limit=60)
    for key in opening_keys:
        s.send(key)
    s.settle(0.3, limit=60)
    return s


def measure(argv, tmp, home, opening_keys):
    first = started(argv, tmp, home, opening_keys)
    try:
        figures = rollup(first.pid)
        second = started(argv, tmp, home, opening_keys)
        try:
            page_tables = int(second.proc_status()["VmPTE"].split()[0])
            figures["added"] = rollup(second.pid)["private"] + page_tables
        finally:
            second.close()
        return figures
    finally:
        first.close()


def main():
    args = sys.argv[1:]
    runs = 3
    if args and args[-1].isdigit():
        runs = int(args.pop())
    if not 1 <= len(args) <= 2:
        sys.exit(__doc__.strip().splitlines()[2])
    programs = [("vistrel, shared libraries", [os.path.abspath(args[0])], [b" ", b" "])]
    if len(args) == 2:
        programs.append(("vistrel, standalone", [os.path.abspath(args[1])], [b" ", b" "]))
    absent = []
    for e in editors(args[0]):
        if e.vistrel:
            continue
        path = find_binary(e.binary)
        if path:
            programs.append((e.name, [path] + e.args + ["new.txt"], []))
        else:
            absent.append(e.name)
    figures = {label: {f: [] for f in FIELDS} for label, _, _ in programs}
    with tempfile.TemporaryDirectory() as tmp:
        home = make_files(tmp)
        for _ in range(runs):
            for label, argv, keys in programs:
                for field, kib in measure(argv, tmp, home, keys).items():
                    figures[label][field].append(kib)
    print(f"{'KiB, lowest-highest of ' + str(runs) + ' runs':32}" +
          "".join(f"{HEADINGS.get(f, f):>18}" for f in FIELDS))
    for label, _, _ in programs:
        cells = []
        for field in FIELDS:
            low, high = min(figures[label][field]), max(figures[label][field])
            cells.append(f"{low:,}" if low == high else f"{low:,}-{high:,}")
        print(f"{label:32}" + "".join(f"{c:>18}" for c in cells))
    if absent:
        print("not installed: " + ", ".join(absent))


if __name__ == "__main__":
    main()
