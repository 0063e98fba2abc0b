#!/usr/bin/env python3
"""What Vistrel's start, a load, an import and an export cost, both links beside the peers.

Usage: startup.py SHARED [STANDALONE]

All in one run, each figure counted, not timed, so it repeats from run to run:

Start-up, in the 80 x 25 pseudo-terminal of bench/peers.py (TERM=xterm-256color, LANG=C.UTF-8,
HOME an empty folder): each program started on a new file (Vistrel on its empty page, whose
first frame is the title page), until its first frame has been quiet; and, past Vistrel's
opening pages (two keys), on no file and on a 24 x 80 text file, ASCII (24 lines of 80 letters
and blanks) or boxes (every third character a letter, the others box glyphs: 4,488 bytes of
UTF-8), until the page has been quiet:
  instructions   valgrind --tool=callgrind, dumped with callgrind_control -d once the first
                 frame is quiet (the program then waits for a key), Ir of the whole process;
  loader         of those, the dynamic loader's own (ld-linux: mapping the shared libraries,
                 relocating them, binding symbols); the standalone Vistrel has no loader;
  after loader   the rest: the program's own work and the libraries' code it calls;
  system calls   strace -f: every call from execve to the wait for the first key, that wait
                 included, failed calls too; the details name the calls;
  load adds      what the file adds to the page without one (instructions after the
                 loader, system calls).

Import and export of one page against iconv, under callgrind, whole process and after the
loader: `vistrel --import page.txt -o page.scr` (the boxes) against `iconv -f UTF-8 -t CP437 page.txt`, and
`vistrel --export utf8 page.scr` against `iconv -f CP437 -t UTF-8 page.scr`; `vistrel --version`
is the start and end of the process alone. iconv loads its code page module with dlopen, so its
loader share includes that.
"""
import collections
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from peers import Session, editors, find_binary  # noqa: E402

FIRST_QUIET = 0.3
FIRST_QUIET_VALGRIND = 1.0
BOX = "─│┌┐└┘├┤┬┴┼═║╔╗╚╝╠╣╦╩╬╒╕╘╛░▒▓█"
PAGE = "page.txt"    # box glyphs and letters
ASCII = "ascii.txt"  # letters and blanks only
VISTREL_OPENING_KEYS = [b" ", b" "]  # past the title page and the notice, to the page


def page_text():
    """24 lines of 80 characters: every third a letter, the others box glyphs."""
    rows = []
    for r in range(24):
        rows.append("".join(chr(0x41 + (r + c) % 26) if c % 3 == 0 else BOX[(r * 7 + c) % len(BOX)]
                            for c in range(80)))
    return "\n".join(rows) + "\n"


def ascii_text():
    """24 lines of 80 letters and blanks."""
    line = "The quick brown fox jumps over the lazy dog 0123456789 "
    return "".join((line * 2)[r % 7:r % 7 + 80] + "\n" for r in range(24))


def make_folder(tmp):
    home = os.path.join(tmp, "home")
    os.makedirs(home, exist_ok=True)
    for name, text in ((PAGE, page_text()), (ASCII, ascii_text())):
        with open(os.path.join(tmp, name), "w", encoding="utf-8") as f:
            f.write(text)
    return home


# ---------------------------------------------------------------------------------------------
# callgrind's counts by object


def instructions_by_object(path):
    """Ir of a callgrind dump, each function's own cost summed by the object it lies in."""
    names, cost = {}, collections.Counter()
    obj, call_cost_next = None, False

    def name_of(value):
        m = re.match(r"\((\d+)\)\s*(.*)", value)
        if not m:
            return value
        if m.group(2):
            names[m.group(1)] = m.group(2)
        return names.get(m.group(1), m.group(1))

    with open(path) as f:
        for line in f:
            if line.startswith("ob="):
                obj = name_of(line[3:].strip())
            elif line.startswith("cob="):
                name_of(line[4:].strip())
            elif line.startswith("calls="):
                call_cost_next = True  # the next cost line is the call's, counted where it runs
            elif line[:1].isdigit() or line[:1] in "+-*":
                if call_cost_next:
                    call_cost_next = False
                    continue
                parts = line.split()
                if len(parts) >= 2:
                    cost[obj] += int(parts[1])
    return cost


def split_loader(cost):
    total = sum(cost.values())
    loader = sum(v for k, v in cost.items() if os.path.basename(k or "").startswith("ld-"))
    return {"ir": total, "loader": loader, "after": total - loader}


def callgrind_command(argv, cwd):
    """A command without a terminal under callgrind: its counts, split at the loader."""
    out = os.path.join(cwd, "callgrind.cmd")
    subprocess.run(["valgrind", "--tool=callgrind", "-q", f"--callgrind-out-file={out}"] + argv,
                   cwd=cwd, stdout=subprocess.DEVNULL, check=True)
    figures = split_loader(instructions_by_object(out))
    os.remove(out)
    return figures


# ---------------------------------------------------------------------------------------------
# The first frame under callgrind and under strace


def traced_child(pid):
    """The process a tracer started: its one child."""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/children") as f:
                kids = f.read().split()
            if kids:
                return int(kids[0])
        time.sleep(0.01)
    raise RuntimeError("the traced program did not start")


def first_frame_instructions(argv, tmp, home, keys=()):
    out = os.path.join(tmp, "callgrind.first")
    s = Session(["valgrind", "--tool=callgrind", "-q", f"--callgrind-out-file={out}"] + argv,
                tmp, home, quiet=FIRST_QUIET_VALGRIND)
    try:
        s.settle(FIRST_QUIET_VALGRIND, limit=120)
        for key in keys:
            s.send(key, FIRST_QUIET_VALGRIND)
        subprocess.run(["callgrind_control", "-d", str(s.pid)], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True, timeout=60)
        dump = out + ".1"
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and not (os.path.exists(dump) and
                                                   os.path.getsize(dump) > 0):
            time.sleep(0.05)
        time.sleep(0.2)  # written whole
        return split_loader(instructions_by_object(dump))
    finally:
        os.kill(s.pid, signal.SIGKILL)
        s.wait_exit(10)
        s.close()
        for name in os.listdir(tmp):
            if name.startswith("callgrind.first"):
                os.remove(os.path.join(tmp, name))


def first_frame_calls(argv, tmp, home, keys=()):
    out = os.path.join(tmp, "strace.first")
    s = Session(["strace", "-f", "-o", out] + argv, tmp, home)
    try:
        child = traced_child(s.pid)
        s.settle(FIRST_QUIET, limit=60)
        for key in keys:
            s.send(key, FIRST_QUIET)
    finally:
        try:
            os.kill(child, signal.SIGKILL)
        except (ProcessLookupError, UnboundLocalError):
            pass
        s.wait_exit(10)
        s.close()
    calls = collections.Counter()
    with open(out) as f:
        for line in f:
            m = re.match(r"^\d+\s+([a-z_0-9]+)\(", line)
            if m:
                calls[m.group(1)] += 1
    os.remove(out)
    return {"calls": sum(calls.values()), "by_name": calls}


# ---------------------------------------------------------------------------------------------


def fmt(value):
    return "n/a" if value is None else f"{value:,}"


def main():
    args = sys.argv[1:]
    if not 1 <= len(args) <= 2:
        sys.exit(__doc__.strip().splitlines()[2])
    for tool in ("valgrind", "callgrind_control", "strace", "iconv"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is not installed")
    vistrels = [("vistrel, shared libraries", os.path.abspath(args[0]))]
    if len(args) == 2:
        vistrels.append(("vistrel, standalone", os.path.abspath(args[1])))
    programs, absent = [], []  # label, argv before the file name, keys to the page
    for label, path in vistrels:
        programs.append((label, [path], VISTREL_OPENING_KEYS))
    for e in editors(args[0]):
        if e.vistrel:
            continue
        path = find_binary(e.binary)
        if path:
            programs.append((e.name, [path] + e.args, []))
        else:
            absent.append(e.name)

    rows = {}
    with tempfile.TemporaryDirectory() as tmp:
        home = make_folder(tmp)
        for label, argv, keys in programs:
            print(f"measuring {label} ...", file=sys.stderr, flush=True)
            row = rows[label] = {}
            # The first frame on a new file (Vistrel: on none); then, past the opening pages
            # where a program has them, the page without a file and with each text file.
            new = argv if keys else argv + ["new.txt"]
            runs = [("first", new, [])]
            runs += [("none", new, keys)] if keys else []
            runs += [("ascii", argv + [ASCII], keys), ("boxes", argv + [PAGE], keys)]
            for kind, run_argv, run_keys in runs:
                row[kind] = first_frame_instructions(run_argv, tmp, home, run_keys)
                row[kind].update(first_frame_calls(run_argv, tmp, home, run_keys))
                for name in os.listdir(tmp):  # what a peer left (mg's backup, vim's swap file)
                    if name not in ("home", PAGE, ASCII):
                        path = os.path.join(tmp, name)
                        shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
            if "none" not in row:
                row["none"] = row["first"]
        print("measuring the import and export ...", file=sys.stderr, flush=True)
        files = {}
        for label, path in vistrels:
            files[label + ": --version"] = callgrind_command([path, "--version"], tmp)
            files[label + ": --import"] = callgrind_command(
                [path, "--import", PAGE, "-o", "page.scr"], tmp)
            files[label + ": --export utf8"] = callgrind_command(
                [path, "--export", "utf8", "page.scr", "-o", "export.txt"], tmp)
        files["iconv -f UTF-8 -t CP437 (import)"] = callgrind_command(
            ["iconv", "-f", "UTF-8", "-t", "CP437", PAGE, "-o", "iconv.scr"], tmp)
        files["iconv -f CP437 -t UTF-8 (export)"] = callgrind_command(
            ["iconv", "-f", "CP437", "-t", "UTF-8", "page.scr", "-o", "iconv.txt"], tmp)

    print("\nStart-up to the first frame, 80 x 25 pseudo-terminal; instructions with callgrind, "
          "system calls with strace -f")
    head = ["instructions", "loader", "after loader", "system calls"]
    print(f"{'':28}" + "".join(f"{h:>16}" for h in head))
    for label, _, _ in programs:
        first = rows[label]["first"]
        cells = [first["ir"], first["loader"], first["after"], first["calls"]]
        print(f"{label:28}" + "".join(f"{fmt(c):>16}" for c in cells))
    if absent:
        print("not installed: " + ", ".join(absent))
    print("\nWhat a 24 x 80 text file loaded at start adds, at the page (Vistrel past its opening "
          "pages):\ninstructions after the loader and system calls, against the page without a "
          "file")
    head = ["ASCII: instr.", "ASCII: calls", "boxes: instr.", "boxes: calls"]
    print(f"{'':28}" + "".join(f"{h:>16}" for h in head))
    for label, _, _ in programs:
        r = rows[label]
        cells = [r["ascii"]["after"] - r["none"]["after"], r["ascii"]["calls"] - r["none"]["calls"],
                 r["boxes"]["after"] - r["none"]["after"], r["boxes"]["calls"] - r["none"]["calls"]]
        print(f"{label:28}" + "".join(f"{fmt(c):>16}" for c in cells))
    print("\nsystem calls to the first frame, by name:")
    for label, _, _ in programs:
        calls = rows[label]["first"]["by_name"]
        print(f"  {label}: " + ", ".join(f"{k} {v}" for k, v in calls.most_common()))
    print(f"\nOne page, {PAGE} (24 x 80) and the screen file made of it; callgrind Ir")
    print(f"{'':44}" + "".join(f"{h:>16}" for h in ("whole process", "loader", "after loader")))
    for label, f in files.items():
        print(f"{label:44}" + "".join(f"{fmt(f[k]):>16}" for k in ("ir", "loader", "after")))


if __name__ == "__main__":
    main()
