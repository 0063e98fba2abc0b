#!/usr/bin/env python3
"""What whole-page operations cost: Vistrel beside the peers nano, mg, vim and dte.

Every program runs under valgrind --tool=callgrind in the 80 x 25 pseudo-terminal of
bench/peers.py (its Session, start-up keys and quit steps). Before an operation's first key the
counters are zeroed (callgrind_control -z); after its output has settled (peers.py's settle: the
key read, no thread running, no byte for QUIET_VALGRIND seconds) they are dumped
(callgrind_control -d): the instructions (Ir) from the key to its output settling, nothing of
start-up, warm-up or quitting. Where an operation is measured several times in a row the figure
is the average. Bytes are what the program wrote to the terminal over the operation's keys.

Vistrel's pages are screen files: a page of box glyphs (code page 437, three UTF-8 bytes each on
the terminal, no cell equal to the one above it), a 24 x 80 text page and an empty page; the
peers get the same text as a file of 24 lines. For Vistrel the minimum bytes come from
peers.py's emulator and pricing: F7 from repaint_minimum, Alt+Ins / Alt+Del from
scroll_minimum, every other operation from draw_seq, the cheapest bytes that turn the screen
before the key into the screen after it from where the cursor was. Each minimum is replayed in
the emulator and has to give Vistrel's screen, or a note says it did not.

Usage: whole_page.py [VISTREL_BINARY] [--profile DIR] [--only PEER,...] (with --profile the
callgrind dumps are kept in DIR, one per program and operation, for callgrind_annotate; --only
measures those peers alone beside Vistrel).
"""

import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

import peers
from peers import ALT_DEL, ALT_INS, BOX, COLS, ESC, F7, PAGE_ROWS, QUIET_VALGRIND

F1 = b"\x1bOP"
F2 = b"\x1bOQ"
F9 = b"\x1b[20~"
ALT_B = ESC + b"b"
ALT_Z = ESC + b"z"
ALT_Y = ESC + b"y"
TEXT_ROW = ("Whole-page work: the quick brown fox jumps over the lazy dog 0123456789 "
            "abcdefghij")[:COLS - 1]  # 79 characters, so no program marks a long line
PASTE_TEXT = "\n".join(("paste %02d " % i + "pasted text " * 7)[:COLS - 1] for i in range(25)) + "\n"
assert len(PASTE_TEXT) == 2000


def bracketed(text):
    return b"\x1b[200~" + text.encode() + b"\x1b[201~"


PASTE = bracketed(PASTE_TEXT)


def make_pages(tmp):
    """The screen files for Vistrel and the text file for the peers."""
    home = os.path.join(tmp, "home")
    os.makedirs(home, exist_ok=True)
    with open(os.path.join(tmp, "page.txt"), "w") as f:
        f.write((TEXT_ROW + "\n") * PAGE_ROWS)
    with open(os.path.join(tmp, "text.scr"), "wb") as f:
        for _ in range(PAGE_ROWS):
            f.write(TEXT_ROW.ljust(COLS).encode() + b"\r\n")
    with open(os.path.join(tmp, "box.scr"), "wb") as f:
        for r in range(PAGE_ROWS):
            f.write("".join(BOX[(r + c) % len(BOX)] for c in range(COLS)).encode("cp437") + b"\r\n")
    return home


class Op:
    """One row of the table for one program: the page it starts on, the keys before (not
    counted), the keys of the operation (each a separate write, settled), how many times the
    operation runs in a row, the keys after it (not counted) that bring the program back to
    where its quit steps work, and how its minimum is priced (Vistrel only)."""

    def __init__(self, page, before, keys, times=1, after=(), minimum=None, note=""):
        self.page, self.before, self.keys, self.times = page, list(before), list(keys), times
        self.after, self.minimum, self.note = list(after), minimum, note


CARRY_SETUP = [ALT_B] + ["down"] * 11 + ["right"] * 39 + [ALT_B, F2, "right"]

ROWS_OF_TABLE = [
    ("redraw, text page", "text"),
    ("redraw, box page", "box"),
    ("redraw, empty page", "empty"),
    ("row insert (Alt+Ins)", "insert"),
    ("  the insert's undo", "insert_undo"),
    ("  its redo", "insert_redo"),
    ("row delete (Alt+Del)", "delete"),
    ("clear the full page (F9)", "clear"),
    ("  its undo", "undo"),
    ("  its redo", "redo"),
    ("paste of 2,000 characters", "paste"),
    ("first help page", "help"),
    ("carrying a 40 x 12 block one cell", "carry"),
]


def vistrel_ops():
    return {
        "text": Op("text", [F7], [F7], 3, minimum="repaint"),
        "box": Op("box", [F7], [F7], 3, minimum="repaint"),
        "empty": Op("empty", [F7], [F7], 3, minimum="repaint"),
        "insert": Op("box", [ALT_INS, ALT_DEL], [ALT_INS], minimum="insert"),
        "delete": Op("box", [ALT_INS, ALT_DEL, ALT_INS], [ALT_DEL], minimum="delete"),
        "insert_undo": Op("box", [ALT_INS, ALT_Z, ALT_Y], [ALT_Z], minimum="delete"),
        "insert_redo": Op("box", [ALT_INS, ALT_Z, ALT_Y, ALT_Z], [ALT_Y], minimum="insert"),
        # F9, its undo and its redo once first, so that only the steady cost is counted.
        "clear": Op("box", [F9, ALT_Z], [F9], minimum="cells"),
        "undo": Op("box", [F9, ALT_Z, ALT_Y], [ALT_Z], minimum="cells"),
        "redo": Op("box", [F9, ALT_Z, ALT_Y, ALT_Z], [ALT_Y], minimum="cells"),
        "paste": Op("empty", [PASTE, F9], [PASTE], minimum="cells"),
        "help": Op("box", [F1, b" ", b" "], [F1], after=[b" ", b" "], minimum="cells"),
        "carry": Op("box", CARRY_SETUP, ["right"], 2, after=[ESC], minimum="cells"),
    }


def peer_ops(name):
    """What each peer does for the same work, on the text page (paste: an empty file)."""
    top_to_bottom = {  # marks the whole file; the measured key deletes it
        "mg": ([ESC + b"<", b"\x00", ESC + b">"], [b"\x17"]),
        "nano": ([ESC + b"\\", ESC + b"a", ESC + b"/"], [b"\x0b"]),
        "vim": ([b"gg"], [b"dG"]),
        "dte": ([ESC + b"b", ESC + b"x", b"select", b"\r", ESC + b"e"], [b"\x18"]),
    }[name]
    redraw = {"mg": [b"\x0c"], "nano": [b"\x0c"], "vim": [b"\x0c"], "dte": [b"\x1b[15~"]}[name]
    insert, delete = {
        "mg": ([b"\x0f"], [b"\x0b"]),  # open-line; kill-line on the blank line
        "nano": ([b"\r"], [b"\x7f"]),  # a line break at column 1; backspace joins it again
        "vim": ([b"O\x03"], [b"dd"]),
        "dte": ([b"\r"], [b"\x7f"]),
    }[name]
    undo, redo = {
        "mg": (b"\x1f", None),
        "nano": (ESC + b"u", ESC + b"e"),
        "vim": (b"u", b"\x12"),
        "dte": (b"\x1a", b"\x19"),
    }[name]
    mark, cut = top_to_bottom
    # Once deleted and undone first, as Vistrel's F9 is.
    warm = mark + cut + [undo]
    ops = {
        "text": Op("text", redraw, redraw, 3),
        "insert": Op("text", insert + delete, insert),
        "delete": Op("text", insert + delete + insert, delete),
        "clear": Op("text", warm + mark, cut),
        "undo": Op("text", warm + mark + cut, [undo]),
        "paste": Op("empty", [], [PASTE]),
    }
    if redo:
        ops["redo"] = Op("text", warm + mark + cut + [undo], [redo])
    help_keys = {
        "mg": ([b"\x08b"], [b"\x18" + b"1"]),  # describe-bindings; one window again
        "nano": ([b"\x07"], [b"\x18"]),
        "vim": ([b":help\r"], [b":q\r"]),
    }
    if name in help_keys:
        ops["help"] = Op("text", [], help_keys[name][0], after=help_keys[name][1])
    return ops


def callgrind_control(pid, *args):
    subprocess.run(["callgrind_control", *args, str(pid)], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def run_op(job):
    """Run in a child process: one program under callgrind for one operation; prints JSON."""
    editor = next(e for e in peers.editors(job["vistrel"]) if e.name == job["editor"])
    editor.binary = job["binary"]
    op = (vistrel_ops() if editor.vistrel else peer_ops(editor.name))[job["op"]]
    tmp = tempfile.mkdtemp(prefix=f"whole-page-{editor.name}-")
    home = make_pages(tmp)
    out = os.path.join(tmp, "callgrind.out")
    wrapper = ["valgrind", "--tool=callgrind", "-q", f"--callgrind-out-file={out}"]
    result = {"ir": None, "bytes": None, "minimum": None, "error": None}
    try:
        if editor.vistrel:
            file = {"text": ["text.scr"], "box": ["box.scr"], "empty": []}[op.page]
            argv = [editor.binary] + file
        else:
            argv = editor.argv("page.txt" if op.page == "text" else "new.txt")
        s = peers.Session(argv, tmp, home, wrapper, QUIET_VALGRIND)
        s.settle(max(QUIET_VALGRIND, peers.FIRST_QUIET), limit=120)
        if editor.vistrel:
            for _ in range(2):
                s.send(b" ")
        try:
            for k in op.before:
                s.send(k)
            s.settle()
            screen = peers.Screen()
            screen.feed(s.output)
            callgrind_control(s.pid, "-z")
            start = len(s.output)
            shots = [screen.snapshot()]
            for _ in range(op.times):
                for k in op.keys:
                    screen.feed(s.send(k))
                shots.append(screen.snapshot())
            s.settle()
            callgrind_control(s.pid, "-d", "op")
            result["bytes"] = (len(s.output) - start) / op.times
            if op.minimum:
                priced = [price(op, b, a) for b, a in zip(shots, shots[1:])]
                result["minimum"] = sum(p[0] for p in priced) / op.times
                result["replays"] = all(p[1] for p in priced)
            for k in op.after:
                s.send(k)
        finally:
            ok = s.quit(editor.quit_steps, timeout=120)
        dumps = [p for p in glob.glob(out + ".*")]
        if not dumps:
            result["error"] = "callgrind wrote no dump for the operation"
        else:
            with open(dumps[0]) as f:
                for line in f:
                    if line.startswith("summary:"):
                        result["ir"] = int(line.split()[1]) / op.times
            if job.get("profile"):
                os.makedirs(job["profile"], exist_ok=True)
                shutil.copy(dumps[0], os.path.join(job["profile"],
                                                   f"callgrind.{editor.name}.{job['op']}"))
        if not ok:
            result["error"] = "it did not end on its quit keys"
    except Exception as exc:  # reported as a note; the other runs go on
        result["error"] = repr(exc)
    shutil.rmtree(tmp, ignore_errors=True)
    print(json.dumps(result))


def price(op, before, after):
    """The minimum bytes for the change from before to after, and whether they replay."""
    if op.minimum == "repaint":
        seq = peers.repaint_minimum(before, after)
    elif op.minimum in ("insert", "delete"):
        seq = peers.scroll_minimum(before, after, op.minimum == "insert")
    else:
        cells0, pos0, rend0, (_top0, bottom0) = before
        cells1, (r1, c1, _p), _rend1, _region = after
        seq = peers.draw_seq(cells0, cells1, pos0, rend0, (r1, c1), bottom0)
    return len(seq.encode()), peers.replays(before, seq, after)


def run_all(present, vistrel, profile):
    jobs = []
    for e in present:
        ops = vistrel_ops() if e.vistrel else peer_ops(e.name)
        for _label, key in ROWS_OF_TABLE:
            if key in ops and (e.vistrel or key not in ("box", "empty", "carry")):
                jobs.append({"editor": e.name, "binary": e.binary, "op": key,
                              "vistrel": vistrel, "profile": profile})
    results, running, queue = {}, [], list(jobs)
    width = max(1, min(len(jobs), (os.cpu_count() or 2) - 1, 4))
    while queue or running:
        while queue and len(running) < width:
            job = queue.pop(0)
            proc = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--op",
                                     json.dumps(job)], stdout=subprocess.PIPE, text=True)
            running.append((job, proc))
        job, proc = running[0]
        out, _ = proc.communicate()
        running.pop(0)
        try:
            results[(job["editor"], job["op"])] = json.loads(out.strip().splitlines()[-1])
        except (IndexError, ValueError):
            results[(job["editor"], job["op"])] = {"error": f"status {proc.returncode}"}
    return results


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--op":
        run_op(json.loads(sys.argv[2]))
        return
    args = sys.argv[1:]
    profile = None
    if "--profile" in args:
        i = args.index("--profile")
        profile = os.path.abspath(args[i + 1])
        del args[i:i + 2]
    only = None
    if "--only" in args:
        i = args.index("--only")
        only = args[i + 1].split(",")
        del args[i:i + 2]
    vistrel = os.path.abspath(args[0] if args else "build/vistrel")
    for tool in ("valgrind", "callgrind_control"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is not installed")
    present, absent = [], []
    for e in peers.editors(vistrel):
        path = peers.find_binary(e.binary)
        if only and e.name not in only and not e.vistrel:
            continue
        if path:
            e.binary = path
            present.append(e)
        else:
            absent.append(e.name)
    if not present or not present[0].vistrel:
        sys.exit(f"{vistrel} is not there: build it first (bench/run.sh does)")
    print("counting instructions of whole-page operations with callgrind ...", file=sys.stderr,
          flush=True)
    results = run_all(present, vistrel, profile)
    names = [e.name for e in present]
    notes = []
    print(f"\nWhole-page operations, {peers.ROWS} x {COLS} pseudo-terminal, TERM=xterm-256color: "
          "instructions (callgrind Ir, key to output settled) / bytes to the terminal")
    head = f"{'operation':36}{'Vistrel minimum':>16}" + "".join(f"{n:>22}" for n in names)
    print(head)
    for label, key in ROWS_OF_TABLE:
        cells = []
        for n in names:
            r = results.get((n, key))
            if r is None:
                cells.append("-")
                continue
            if r.get("error"):
                notes.append(f"{n}, {label.strip()}: {r['error']}")
            if r.get("ir") is None:
                cells.append("n/a")
                continue
            cells.append(f"{r['ir']:,.0f} / {r['bytes']:,.0f}")
        v = results.get(("vistrel", key), {})
        minimum = f"{v['minimum']:,.0f}" if v.get("minimum") is not None else ""
        if v.get("minimum") is not None and not v.get("replays"):
            notes.append(f"vistrel, {label.strip()}: the minimum, replayed, does not give its screen")
        print(f"{label:36}{minimum:>16}" + "".join(f"{c:>22}" for c in cells))
    for name in absent:
        print(f"skipped {name}: not installed")
    print("\nVistrel on its pages (redraw: F7, text page as the peers' file; rows: Alt+Ins / Alt+Del"
          " on row 1 of the box page; F9 on the box page, Alt+Z, Alt+Y; paste on the empty page;"
          " F1; a block of 40 x 12 cells carried a cell right; Alt+Z / Alt+Y after Alt+Ins on row 1). The peers on a file of 24 lines"
          " of 79 characters: redraw mg/nano/vim ^L, dte F5; rows mg ^O / ^K, nano and dte Enter /"
          " Backspace at line start, vim O ^C / dd; the whole file marked and deleted (mg C-w,"
          " nano ^K, vim dG, dte ^X) and its undo and redo (mg has no redo); a bracketed paste"
          " into an empty file; help mg C-h b, nano ^G, vim :help (dte's F1 runs man).")
    print("Figures are per operation (averaged over 3 redraws, 2 carry steps); F9, the whole-file"
          " delete and their undo and redo come after one delete and undo, so that first-use"
          " work is not counted.")
    for note in notes:
        print(f"note: {note}")


if __name__ == "__main__":
    main()
