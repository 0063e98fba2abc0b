#!/usr/bin/env python3
"""Vistrel beside the peers nano, mg, vim and dte; and Vistrel's repaints against a minimum.

Every program runs in an 80 x 25 pseudo-terminal with TERM=xterm-256color and LANG=C.UTF-8, gets
one key at a time, and each key's output is let settle before the next key: the key has been read
(the terminal's input queue is empty), no thread of the process is running, and no byte came for
QUIET seconds. The pseudo-terminal answers none of the queries the programs send (cursor position,
device attributes, colours), as a terminal that ignores them would.

Keys:
  typing  WARM_TYPE plain characters a, b, c ... to warm up, then N_TYPE measured ones, all on the
          first line of an empty file (vim first gets `i`), so no program scrolls or wraps;
  moves   the cycle 10 x Right, 10 x Down, 10 x Left, 10 x Up over a file of 20 lines of 60
          characters (Vistrel loads the same text as a screen file), WARM_MOVE moves to warm up,
          then N_MOVE measured ones; the cursor stays on the first screen and ends where it began.
  Arrow keys are sent as the terminal would send them: SS3 (ESC O C) after the program turned on
  application cursor keys (DECCKM, ESC [ ? 1 h), CSI (ESC [ C) otherwise.

Columns (per program):
  instructions / key  valgrind --tool=callgrind counts the instructions executed (Ir) over the
          whole run, start-up and quit included, once with the warm-up keys only and once with the
          warm-up keys plus the N measured ones; (Ir(warm-up + N) - Ir(warm-up)) / N. Start-up,
          first use of each code path and quitting cancel out. Instructions are counted, not
          seconds, so the figure repeats from run to run (to a fraction of a per cent).
  bytes / key         what the program wrote to the terminal during the N measured keys, read on
          the master side of the pseudo-terminal, divided by N.
  syscalls / key      `strace -f -c` attached to the running program (all its threads) for the N
          measured keys only, then detached: every system call counted, failed ones included
          (a read() that finds nothing is a call too), divided by N. The details name the calls;
          attaching interrupts the wait in progress, which shows as one restart_syscall.
  memory              from /proc/PID/smaps_rollup, read before quitting, the larger of the typing
          and the moves run: Rss (every page in memory, shared ones whole), Pss (each page
          divided among the processes mapping it: what the copy costs the machine) and the
          private pages (Private_Clean + Private_Dirty: mapped by no other process).
  first frame         from just before fork() + exec() to the last byte of the first output that
          then stays quiet for FIRST_QUIET seconds; the median of FIRST_RUNS runs after one
          run that is not counted (it brings the program's files into the page cache). This is
          the one figure in seconds: single runs vary by several milliseconds, so the fastest and
          the slowest run are printed as well.
  idle wake-ups       voluntary context switches (/proc/PID/task/*/status) over IDLE seconds of
          doing nothing after the keys, summed over the threads.
Ratios are the peer's figure divided by Vistrel's (0.5 means half of what Vistrel takes);
"Vistrel 0" where Vistrel's figure is 0 and the peer's is not. A peer that is not installed is
left out and named; one that misbehaves gets "n/a" and a note, and the others go on.

Vistrel only, on a page full of box glyphs (three UTF-8 bytes each): the bytes of F7 (redraw)
and of Alt+Ins / Alt+Del, each against a computed minimum, found by replaying Vistrel's output in
a small terminal emulator (class Screen) and pricing the cheapest output for the same change:
  F7: F7 has to repaint a terminal whose contents may have been changed by someone else, so the
      minimum is ESC[H ESC[m ESC[2J (home, default rendition, clear: 10 bytes), then every
      non-blank cell's glyph in UTF-8, row by row, with the shortest way to reach it from where the
      last one left the cursor (nothing when it follows; after the last column the automatic
      wrap; otherwise the cheapest of CUP with default parameters left out, CR, LF, CR LF, BS,
      CUU/CUD/CUF/CUB, or rewriting the cells in between), the shortest SGR where the rendition
      changes, and finally the shortest move to where the cursor is shown. A blank row or a run of
      trailing blanks costs nothing: the clear made them.
  Alt+Ins / Alt+Del at cursor row r: with a scroll region the minimum is DECSTBM ESC[r;24r (which
      homes the cursor), the shortest move to row r, IL ESC[L or DL ESC[M, ESC[r to reset the
      region (homes the cursor again), then the cells that still differ from what Vistrel shows
      (the new row; a blank row costs nothing), priced as above, and the move to the cursor. A
      terminal whose scroll region (as the emulator tracks it) already runs from row 1 or r to
      row 24 needs neither DECSTBM nor the reset: the move to row r and IL or DL. When plainly
      sending the changed cells is cheaper, that is the minimum instead.
  A row that has to turn blank may be ended with EL (ESC[K) where that is shorter. Cursor shape,
  cursor visibility and synchronized-output brackets are not priced. The minimum is built as real
  bytes and replayed in the emulator from the screen before the key; it has to give the screen
  Vistrel gave, or a note says it did not. The emulator must also show the box page that was
  typed, and the page the Alt+Ins / Alt+Del pairs should leave; a note says so if not.
"""

import codecs
import fcntl
import json
import os
import re
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

ROWS, COLS = 25, 80
PAGE_ROWS = 24
QUIET = 0.05            # quiet time that ends a key's output in a plain run
QUIET_VALGRIND = 0.25   # the same under valgrind, which is some 50 times slower
FIRST_QUIET = 0.3       # quiet time that ends the first frame
FIRST_RUNS = 11
IDLE = 10
WARM_TYPE, N_TYPE = 5, 60
WARM_MOVE, N_MOVE = 40, 80
N_F7 = 5
N_SCROLL = 20

ESC = b"\x1b"
F7 = b"\x1b[18~"
F10 = b"\x1b[21~"
ALT_INS = b"\x1b[2;3~"
ALT_DEL = b"\x1b[3;3~"
BOX = "─│┌┐└┘├┤┬┴┼═║╔╗╚╝╠╣╦╩╬╒╕╘╛"
TEXT_LINE = "The quick brown fox jumps over the lazy dog 0123456789 abcde"  # 60 characters
TEXT_LINES = 20


def typing_keys(n):
    return [bytes([ord("a") + i % 26]) for i in range(n)]


def move_keys(n):
    cycle = ["right"] * 10 + ["down"] * 10 + ["left"] * 10 + ["up"] * 10
    return [cycle[i % len(cycle)] for i in range(n)]


# ---------------------------------------------------------------------------------------------
# The programs


class Editor:
    """How to start one program on a file, get it ready for keys, and end it without saving."""

    def __init__(self, name, binary, args, quit_steps, type_prefix=(), vistrel=False):
        self.name, self.binary, self.args = name, binary, args
        self.quit_steps, self.type_prefix, self.vistrel = quit_steps, list(type_prefix), vistrel

    def argv(self, path):
        return [self.binary] + self.args + [path]


def editors(vistrel_binary):
    return [
        # Title page and distribution notice each wait for a key; F10, Y, Enter ends it.
        Editor("vistrel", vistrel_binary, [], [[F10], [b"y\r"]], vistrel=True),
        # Ctrl+X ends; a changed buffer asks "Save modified buffer?", N leaves.
        Editor("nano", "nano", ["--ignorercfiles"], [[b"\x18"], [b"n"]]),
        # Ctrl+X Ctrl+C; a changed buffer asks "Save file ...? (y or n)", then "really exit?".
        Editor("mg", "mg", [], [[b"\x18\x03"], [b"n"], [b"yes\r"]]),
        Editor("vim", "vim", ["-u", "NONE", "-i", "NONE", "-N"], [[ESC], [b":q!\r"]],
               type_prefix=[b"i"]),
        # Ctrl+Q; a changed buffer asks "Quit without saving changes? [y/N]".
        Editor("dte", "dte", [], [[b"\x11"], [b"y"]]),
    ]


def find_binary(name):
    if os.sep in name:
        return name if os.access(name, os.X_OK) else None
    return shutil.which(name)


# ---------------------------------------------------------------------------------------------
# A program on a pseudo-terminal


class Ended(Exception):
    pass


class Session:
    def __init__(self, argv, cwd, home, wrapper=(), quiet=QUIET):
        self.quiet = quiet
        self.output = b""         # everything the program wrote
        self.app_cursor = False   # DECCKM: arrow keys as SS3
        self.tail = b""
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "xterm-256color",
               "LANG": "C.UTF-8", "HOME": home}
        argv = list(wrapper) + list(argv)
        self.t0 = time.monotonic()
        pid = os.fork()
        if pid == 0:
            try:
                os.setsid()
                fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
                for fd in (0, 1, 2):
                    os.dup2(slave, fd)
                os.close(master)
                os.close(slave)
                os.chdir(cwd)
                os.execvpe(argv[0], argv, env)
            finally:
                os._exit(127)
        self.pid, self.master, self.slave = pid, master, slave
        self.status = None
        self.last_byte = None

    # -- output
    def _read(self, timeout):
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return b""
        try:
            chunk = os.read(self.master, 65536)
        except OSError:
            return b""
        if chunk:
            self.last_byte = time.monotonic()
            self.output += chunk
            self._track_modes(chunk)
        return chunk

    def _track_modes(self, chunk):
        text = self.tail + chunk
        for m in re.finditer(rb"\x1b\[\?([0-9;]*)([hl])", text):
            if b"1" in m.group(1).split(b";"):
                self.app_cursor = m.group(2) == b"h"
        self.tail = text[-16:]

    def _input_pending(self):
        buf = fcntl.ioctl(self.slave, termios.FIONREAD, b"\0\0\0\0")
        return struct.unpack("i", buf)[0] > 0

    def _running(self):
        if self.exited():
            return False
        try:
            for task in os.listdir(f"/proc/{self.pid}/task"):
                with open(f"/proc/{self.pid}/task/{task}/stat") as f:
                    state = f.read().rsplit(")", 1)[1].split()[0]
                if state in ("R", "D"):
                    return True
        except (FileNotFoundError, ProcessLookupError):
            return False
        return False

    def settle(self, quiet=None, limit=60.0):
        """Reads until the program has read its input, sleeps, and wrote nothing for `quiet` s."""
        quiet = self.quiet if quiet is None else quiet
        start = time.monotonic()
        got = b""
        quiet_since = time.monotonic()
        while time.monotonic() - start < limit:
            chunk = self._read(min(quiet, 0.01))
            now = time.monotonic()
            if chunk:
                got += chunk
                quiet_since = now
                continue
            if self._input_pending() or self._running():
                quiet_since = now
                continue
            if now - quiet_since >= quiet:
                return got
        return got

    def send(self, key, quiet=None):
        if key in ("right", "down", "left", "up"):
            key = (b"\x1bO" if self.app_cursor else b"\x1b[") + {"up": b"A", "down": b"B",
                                                                   "right": b"C", "left": b"D"}[key]
        if self.exited():
            raise Ended("the program ended early")
        os.write(self.master, key)
        return self.settle(quiet)

    # -- the process
    def exited(self):
        if self.status is None:
            try:
                pid, status = os.waitpid(self.pid, os.WNOHANG)
            except ChildProcessError:
                pid, status = self.pid, 0
            if pid:
                self.status = status
        return self.status is not None

    def wait_exit(self, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.exited():
                return True
            self._read(0.05)
        return self.exited()

    def quit(self, steps, timeout=5.0):
        """Sends the quit steps one after another until the program ends; False if it did not."""
        for step in steps:
            for key in step:
                if self.exited():
                    break
                self.send(key)
            if self.wait_exit(0.2):
                break
        ok = self.wait_exit(timeout)
        if not ok:
            os.kill(self.pid, signal.SIGKILL)
            self.wait_exit(5)
        self.close()
        return ok

    def close(self):
        for fd in (self.master, self.slave):
            try:
                os.close(fd)
            except OSError:
                pass

    def proc_status(self):
        with open(f"/proc/{self.pid}/status") as f:
            return dict(line.split(":", 1) for line in f.read().splitlines() if ":" in line)

    def wakeups(self):
        total = 0
        for task in os.listdir(f"/proc/{self.pid}/task"):
            with open(f"/proc/{self.pid}/task/{task}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
        return total

    def memory(self):
        """Rss, Pss and private pages (Private_Clean + Private_Dirty) in KiB, from smaps_rollup."""
        values = {}
        with open(f"/proc/{self.pid}/smaps_rollup") as f:
            for line in f:
                head = line.split()
                if len(head) >= 2 and head[0].endswith(":"):
                    values[head[0][:-1]] = int(head[1])
        return {"rss": values["Rss"], "pss": values["Pss"],
                "private": values["Private_Clean"] + values["Private_Dirty"]}


# ---------------------------------------------------------------------------------------------
# strace over the measured keys


def strace_attach(pid, out):
    proc = subprocess.Popen(["strace", "-f", "-c", "-o", out, "-p", str(pid)],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            tasks = os.listdir(f"/proc/{pid}/task")
            traced = 0
            for task in tasks:
                with open(f"/proc/{pid}/task/{task}/status") as f:
                    if re.search(r"^TracerPid:\s*[1-9]", f.read(), re.M):
                        traced += 1
            if traced == len(tasks):
                time.sleep(0.1)
                return proc
        except FileNotFoundError:
            break
        time.sleep(0.01)
    proc.kill()
    proc.wait()
    raise RuntimeError("strace did not attach")


def strace_detach(proc, out):
    proc.send_signal(signal.SIGINT)
    proc.wait(timeout=10)
    calls, total = {}, 0
    with open(out) as f:
        for line in f:
            m = re.match(r"^\s*[\d.]+\s+[\d.]+\s+\d+\s+(\d+)\s+(\d+\s+)?(\S+)\s*$", line)
            if m:
                if m.group(3) == "total":
                    total = int(m.group(1))
                else:
                    calls[m.group(3)] = int(m.group(1))
    if not total:
        total = sum(calls.values())
    return total, calls


# ---------------------------------------------------------------------------------------------
# Files for the runs


def make_files(tmp):
    """An empty file to type into and the text file to move over, for the peers and for Vistrel."""
    home = os.path.join(tmp, "home")
    os.makedirs(home, exist_ok=True)
    with open(os.path.join(tmp, "text.txt"), "w") as f:
        f.write((TEXT_LINE + "\n") * TEXT_LINES)
    with open(os.path.join(tmp, "text.scr"), "wb") as f:
        for r in range(PAGE_ROWS):
            f.write((TEXT_LINE if r < TEXT_LINES else "").ljust(COLS).encode() + b"\r\n")
    return home


def start(editor, tmp, home, scenario, wrapper=(), quiet=QUIET):
    """Starts `editor` for `scenario` and brings it to where keys are measured: "type" (an empty
    file; Vistrel an empty page), "move" (the text), "page" (Vistrel's empty page), "first" (only
    the first frame, no key sent)."""
    if editor.vistrel:
        # Vistrel takes a screen file name of at most 12 characters, so it runs in tmp.
        argv = [editor.binary] + (["text.scr"] if scenario == "move" else [])
    else:
        argv = editor.argv("text.txt" if scenario == "move" else f"new-{scenario}.txt")
    s = Session(argv, tmp, home, wrapper, quiet)
    s.settle(max(quiet, FIRST_QUIET), limit=120)
    if scenario == "first":
        return s
    if editor.vistrel:
        for _ in range(2):
            s.send(b" ")
    if scenario == "type":
        for k in editor.type_prefix:
            s.send(k)
    return s


# ---------------------------------------------------------------------------------------------
# Measuring one program


def run_keys(editor, base_tmp, scenario, warm, n, measure):
    """One plain run: warm-up keys, then n keys with output and strace; then memory (and idle)."""
    tmp = tempfile.mkdtemp(prefix=f"peers-{editor.name}-", dir=base_tmp)
    home = make_files(tmp)
    keys = typing_keys(warm + n) if scenario == "type" else move_keys(warm + n)
    s = start(editor, tmp, home, scenario)
    result = {}
    try:
        for k in keys[:warm]:
            s.send(k)
        tracer = None
        if measure["strace"]:
            tracer = strace_attach(s.pid, os.path.join(tmp, "strace.txt"))
        out_before = len(s.output)
        sizes = []
        for k in keys[warm:]:
            sizes.append(len(s.send(k)))
        s.settle()
        result["bytes"] = (len(s.output) - out_before) / n
        result["max_bytes"] = max(sizes)
        if tracer:
            total, calls = strace_detach(tracer, os.path.join(tmp, "strace.txt"))
            result["syscalls"] = total / n
            result["calls"] = {k: v / n for k, v in sorted(calls.items(), key=lambda kv: -kv[1])}
        s.settle()
        if measure.get("idle"):
            w0 = s.wakeups()
            time.sleep(IDLE)
            result["idle_wakeups"] = s.wakeups() - w0
            result["idle_bytes"] = len(s.settle())
        result["memory"] = s.memory()
    finally:
        result["quit_ok"] = s.quit(editor.quit_steps)
    shutil.rmtree(tmp, ignore_errors=True)
    return result


def first_frame(editor, base_tmp):
    times = []
    for run in range(FIRST_RUNS + 1):  # the first run only brings the files into the cache
        tmp = tempfile.mkdtemp(prefix=f"peers-{editor.name}-", dir=base_tmp)
        home = make_files(tmp)
        s = start(editor, tmp, home, "first")
        if run:
            times.append((s.last_byte - s.t0) * 1000 if s.last_byte else float("nan"))
        if editor.vistrel:
            for _ in range(2):
                s.send(b" ")
        s.quit(editor.quit_steps)
        shutil.rmtree(tmp, ignore_errors=True)
    return statistics.median(times), min(times), max(times)


def callgrind_job(spec):
    """Run in a child process: one run under callgrind; prints the instructions counted."""
    editor = next(e for e in editors(spec["vistrel"]) if e.name == spec["editor"])
    tmp = tempfile.mkdtemp(prefix=f"peers-cg-{editor.name}-")
    home = make_files(tmp)
    out = os.path.join(tmp, "callgrind.out")
    keys = typing_keys(spec["keys"]) if spec["scenario"] == "type" else move_keys(spec["keys"])
    wrapper = ["valgrind", "--tool=callgrind", "-q", f"--callgrind-out-file={out}"]
    ir, ok, error = None, False, None
    try:
        s = start(editor, tmp, home, spec["scenario"], wrapper, QUIET_VALGRIND)
        try:
            for k in keys:
                s.send(k)
        finally:
            ok = s.quit(editor.quit_steps, timeout=120)
        if not ok:
            error = "it did not end on its quit keys"
        elif os.path.exists(out):
            with open(out) as f:
                for line in f:
                    if line.startswith(("summary:", "totals:")):
                        ir = int(line.split()[1])
        if ir is None and not error:
            error = "callgrind wrote no count: " + s.output[-200:].decode("utf-8", "replace")
    except Exception as exc:
        error = repr(exc)
    shutil.rmtree(tmp, ignore_errors=True)
    print(json.dumps({"ir": ir, "quit_ok": ok, "error": error}))


def callgrind_all(present, vistrel_binary, notes):
    """Runs every callgrind run, several at a time, and gives instructions per key."""
    specs = []
    for e in present:
        for scenario, warm, n in (("type", WARM_TYPE, N_TYPE), ("move", WARM_MOVE, N_MOVE)):
            for keys in (warm, warm + n):
                specs.append({"editor": e.name, "scenario": scenario, "keys": keys,
                              "vistrel": vistrel_binary})
    results = {}
    running = []
    width = max(1, min(len(specs), (os.cpu_count() or 2) - 1, 10))
    queue = list(specs)
    while queue or running:
        while queue and len(running) < width:
            spec = queue.pop(0)
            proc = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--callgrind-job",
                                     json.dumps(spec)], stdout=subprocess.PIPE, text=True)
            running.append((spec, proc))
        time.sleep(0.2)
        for spec, proc in list(running):
            if proc.poll() is not None:
                running.remove((spec, proc))
                out = proc.stdout.read().strip().splitlines()
                try:
                    answer = json.loads(out[-1])
                except (IndexError, ValueError):
                    answer = {"ir": None, "error": f"the job ended with status {proc.returncode}"}
                results[(spec["editor"], spec["scenario"], spec["keys"])] = answer["ir"]
                if answer.get("error"):
                    notes.append(f"callgrind, {spec['editor']} {spec['scenario']} with "
                                 f"{spec['keys']} keys: {answer['error']}")
    per_key = {}
    for e in present:
        for scenario, warm, n in (("type", WARM_TYPE, N_TYPE), ("move", WARM_MOVE, N_MOVE)):
            a, b = results.get((e.name, scenario, warm)), results.get((e.name, scenario, warm + n))
            per_key[(e.name, scenario)] = (b - a) / n if a is not None and b is not None else None
    return per_key


# ---------------------------------------------------------------------------------------------
# A small terminal emulator: enough of xterm for what Vistrel sends, to know what it shows.

DEFAULT = (None, None, False, False, False, False, False, False)  # fg bg bold dim ital ul blink rev
ATTR_ON = {1: 2, 2: 3, 3: 4, 4: 5, 5: 6, 7: 7}
ATTR_OFF = {22: (2, 3), 23: (4,), 24: (5,), 25: (6,), 27: (7,)}
ATTR_CODE = {2: "1", 3: "2", 4: "3", 5: "4", 6: "5", 7: "7"}
ATTR_OFF_CODE = {2: "22", 3: "22", 4: "23", 5: "24", 6: "25", 7: "27"}


def sgr(rend, params):
    r = list(rend)
    codes = [p for p in params.replace(":", ";").split(";")] or [""]
    i = 0
    while i < len(codes):
        c = int(codes[i]) if codes[i].isdigit() else 0
        if c == 0:
            r = list(DEFAULT)
        elif c in ATTR_ON:
            r[ATTR_ON[c]] = True
        elif c in ATTR_OFF:
            for j in ATTR_OFF[c]:
                r[j] = False
        elif 30 <= c <= 37 or 90 <= c <= 97:
            r[0] = str(c)
        elif 40 <= c <= 47 or 100 <= c <= 107:
            r[1] = str(c)
        elif c in (38, 48):
            n = 3 if i + 1 < len(codes) and codes[i + 1] == "5" else 5
            r[0 if c == 38 else 1] = ";".join(codes[i:i + n])
            i += n - 1
        elif c == 39:
            r[0] = None
        elif c == 49:
            r[1] = None
        i += 1
    return tuple(r)


def blank_cell(rend=DEFAULT):
    return (" ", (None, rend[1]) + DEFAULT[2:])


class Screen:
    def __init__(self):
        self.cells = [[blank_cell()] * COLS for _ in range(ROWS)]
        self.r = self.c = 0
        self.pending = False
        self.rend = DEFAULT
        self.top, self.bottom = 0, ROWS - 1
        self.visible = True
        self.saved = (0, 0)
        self.decoder = codecs.getincrementaldecoder("utf-8")("replace")
        self.state, self.seq = "ground", ""

    def rows_text(self):
        return ["".join(ch for ch, _ in row) for row in self.cells]

    def snapshot(self):
        return ([list(row) for row in self.cells], (self.r, self.c, self.pending), self.rend,
                (self.top, self.bottom))

    def feed(self, data):
        for ch in self.decoder.decode(data):
            self._char(ch)

    def _char(self, ch):
        o = ord(ch)
        if self.state == "esc":
            self.state = "ground"
            if ch == "[":
                self.state, self.seq = "csi", ""
            elif ch == "]":
                self.state, self.seq = "osc", ""
            elif ch == "P":
                self.state, self.seq = "dcs", ""
            elif ch in "()*+":
                self.state = "charset"
            elif ch == "7":
                self.saved = (self.r, self.c)
            elif ch == "8":
                self.r, self.c = self.saved
                self.pending = False
            elif ch == "D":
                self._index()
            elif ch == "E":
                self.c = 0
                self._index()
            elif ch == "M":
                self._reverse_index()
            return
        if self.state == "charset":
            self.state = "ground"
            return
        if self.state in ("osc", "dcs"):
            if ch == "\x07" or (ch == "\\" and self.seq.endswith("\x1b")):
                self.state = "ground"
            else:
                self.seq += ch
            return
        if self.state == "csi":
            if 0x40 <= o <= 0x7E:
                self.state = "ground"
                self._csi(self.seq, ch)
            elif ch == "\x1b":
                self.state = "esc"
            else:
                self.seq += ch
            return
        if ch == "\x1b":
            self.state = "esc"
        elif ch == "\r":
            self.c, self.pending = 0, False
        elif ch in "\n\v\f":
            self.pending = False
            self._index()
        elif ch == "\b":
            self.c, self.pending = max(0, self.c - 1), False
        elif ch == "\t":
            self.c = min(COLS - 1, (self.c // 8 + 1) * 8)
        elif o >= 0x20 and o != 0x7F:
            if self.pending:
                self.c, self.pending = 0, False
                self._index()
            self.cells[self.r][self.c] = (ch, self.rend)
            if self.c == COLS - 1:
                self.pending = True
            else:
                self.c += 1

    def _index(self):
        if self.r == self.bottom:
            self._scroll_up(self.top, self.bottom)
        elif self.r < ROWS - 1:
            self.r += 1

    def _reverse_index(self):
        if self.r == self.top:
            self._scroll_down(self.top, self.bottom)
        elif self.r > 0:
            self.r -= 1

    def _scroll_up(self, top, bottom, n=1):
        for _ in range(n):
            del self.cells[top]
            self.cells.insert(bottom, [blank_cell(self.rend)] * COLS)

    def _scroll_down(self, top, bottom, n=1):
        for _ in range(n):
            del self.cells[bottom]
            self.cells.insert(top, [blank_cell(self.rend)] * COLS)

    def _csi(self, seq, final):
        private = seq[:1] if seq[:1] in "?><=" else ""
        body = seq[len(private):]
        if any(0x20 <= ord(x) <= 0x2F for x in body):
            return  # with an intermediate: DECSCUSR and the like
        params = [int(p) if p.isdigit() else 0 for p in body.split(";")] if body else []

        def p(i, default=1):
            return params[i] if len(params) > i and params[i] else default

        if private:
            if final in "hl":
                on = final == "h"
                for n in params:
                    if n == 25:
                        self.visible = on
                    elif n in (1049, 47, 1047):
                        self.cells = [[blank_cell()] * COLS for _ in range(ROWS)]
            return
        blank = blank_cell(self.rend)
        if final in "Hf":
            self.r, self.c = min(p(0), ROWS) - 1, min(p(1), COLS) - 1
        elif final == "A":
            self.r = max(self.top if self.r >= self.top else 0, self.r - p(0))
        elif final == "B":
            self.r = min(self.bottom if self.r <= self.bottom else ROWS - 1, self.r + p(0))
        elif final == "C":
            self.c = min(COLS - 1, self.c + p(0))
        elif final == "D":
            self.c = max(0, self.c - p(0))
        elif final == "G":
            self.c = min(p(0), COLS) - 1
        elif final == "d":
            self.r = min(p(0), ROWS) - 1
        elif final == "J":
            mode = p(0, 0)
            if mode == 0:
                self.cells[self.r][self.c:] = [blank] * (COLS - self.c)
                for r in range(self.r + 1, ROWS):
                    self.cells[r] = [blank] * COLS
            elif mode == 1:
                self.cells[self.r][:self.c + 1] = [blank] * (self.c + 1)
                for r in range(self.r):
                    self.cells[r] = [blank] * COLS
            else:
                self.cells = [[blank] * COLS for _ in range(ROWS)]
        elif final == "K":
            mode = p(0, 0)
            row = self.cells[self.r]
            if mode == 0:
                row[self.c:] = [blank] * (COLS - self.c)
            elif mode == 1:
                row[:self.c + 1] = [blank] * (self.c + 1)
            else:
                self.cells[self.r] = [blank] * COLS
        elif final == "L" and self.top <= self.r <= self.bottom:
            self._scroll_down(self.r, self.bottom, p(0))
            self.c = 0
        elif final == "M" and self.top <= self.r <= self.bottom:
            self._scroll_up(self.r, self.bottom, p(0))
            self.c = 0
        elif final == "@":
            row = self.cells[self.r]
            n = min(p(0), COLS - self.c)
            self.cells[self.r] = row[:self.c] + [blank] * n + row[self.c:COLS - n]
        elif final == "P":
            row = self.cells[self.r]
            n = min(p(0), COLS - self.c)
            self.cells[self.r] = row[:self.c] + row[self.c + n:] + [blank] * n
        elif final == "X":
            n = min(p(0), COLS - self.c)
            self.cells[self.r][self.c:self.c + n] = [blank] * n
        elif final == "S":
            self._scroll_up(self.top, self.bottom, p(0))
        elif final == "T":
            self._scroll_down(self.top, self.bottom, p(0))
        elif final == "r":
            self.top, self.bottom = p(0) - 1, min(p(1, ROWS), ROWS) - 1
            self.r = self.c = 0
        elif final == "m":
            self.rend = sgr(self.rend, body)
        elif final == "s":
            self.saved = (self.r, self.c)
        elif final == "u":
            self.r, self.c = self.saved
        self.pending = False if final not in "mhlnqtc" else self.pending


# ---------------------------------------------------------------------------------------------
# The cheapest output for a change of screen. Every function gives the bytes themselves (as
# text), so that the minimum can be replayed in the emulator and checked to give the screen.


def cup(r, c):
    """CUP to 0-based (r, c), parameters that are 1 left out."""
    if r == 0 and c == 0:
        return "\x1b[H"
    if c == 0:
        return f"\x1b[{r + 1}H"
    if r == 0:
        return f"\x1b[;{c + 1}H"
    return f"\x1b[{r + 1};{c + 1}H"


def csi_n(n, final):
    return f"\x1b[{'' if n == 1 else n}{final}"


def rend_codes(rend):
    codes = []
    if rend[0]:
        codes.append(rend[0])
    if rend[1]:
        codes.append(rend[1])
    codes += [ATTR_CODE[i] for i in range(2, 8) if rend[i]]
    return codes


def sgr_seq(a, b):
    """The shorter of: reset then set b, or change only what differs."""
    if a == b:
        return ""
    full = "\x1b[" + ";".join(["0"] + rend_codes(b)) + "m" if rend_codes(b) else "\x1b[m"
    delta = []
    if a[0] != b[0]:
        delta.append(b[0] or "39")
    if a[1] != b[1]:
        delta.append(b[1] or "49")
    for i in range(2, 8):
        if a[i] != b[i]:
            delta.append(ATTR_CODE[i] if b[i] else ATTR_OFF_CODE[i])
    return min(full, "\x1b[" + ";".join(delta) + "m", key=len)


def move_seq(pos, to, target, rend, next_rend=None, bottom=ROWS - 1):
    """Cheapest move from pos (r, c, pending) to the cell `to`; cells in between may be rewritten
    from `target` (they already show it) when they have the current rendition, or the one of the
    cell at `to` (next_rend), which is then set before them instead of after. Gives the bytes and
    the rendition in force afterwards. `bottom` is the scroll region's last row: a wrap or a line
    feed from there would scroll, so neither goes past it."""
    next_rend = rend if next_rend is None else next_rend
    fr, fc, pending = pos
    tr, tc = to
    if (fr, fc) == (tr, tc) and not pending:
        return "", rend
    if pending and fc == COLS - 1 and (tr, tc) == (fr + 1, 0) and fr + 1 < ROWS and fr != bottom:
        return "", rend  # the automatic wrap
    feeds_ok = not (fr <= bottom < tr)  # line feeds that would not scroll the region
    options = [(cup(tr, tc), rend)]

    def rewrite(row, c0, c1):
        cells = target[row][c0:c1]
        for x in (rend, next_rend):
            if all(cell[1] == x for cell in cells):
                return sgr_seq(rend, x) + "".join(cell[0] for cell in cells), x
        return None

    def horizontal(c0, row):
        if tc == c0:
            return [("", rend)]
        found = []
        if tc == 0:
            found.append(("\r", rend))
        else:
            again = rewrite(row, 0, tc)
            if again:
                found.append(("\r" + again[0], again[1]))
        if tc > c0:
            found.append((csi_n(tc - c0, "C"), rend))
            again = rewrite(row, c0, tc)
            if again:
                found.append(again)
        else:
            found.append(("\b" * (c0 - tc), rend))
            found.append((csi_n(c0 - tc, "D"), rend))
        return found

    dv = tr - fr
    if pending:
        # After the last column terminals differ in relative moves; only CR is safe.
        if dv >= 0 and feeds_ok:
            options += [("\r" + "\n" * dv + h, x) for h, x in horizontal(0, tr)]
    else:
        if dv == 0:
            vertical = ""
        elif dv > 0:
            vertical = min("\n" * dv, csi_n(dv, "B"), key=len) if feeds_ok else None
        else:
            vertical = csi_n(-dv, "A")
        if vertical is not None:
            options += [(vertical + h, x) for h, x in horizontal(fc, tr)]
        if dv > 0 and feeds_ok:
            options += [("\r" + "\n" * dv + h, x) for h, x in horizontal(0, tr)]  # CR, LF ...
    # The shortest, counting the SGR still to come for the cell at `to`.
    return min(options, key=lambda o: len(o[0]) + len(sgr_seq(o[1], next_rend)))


def draw_seq(start, target, pos, rend, cursor, bottom=ROWS - 1):
    """Bytes that turn the cells `start` into `target`, row by row, from the cursor `pos` with the
    rendition `rend`, and end with the cursor at `cursor` (r, c); `bottom` is the last row of the
    scroll region in force."""
    out = []
    blank = blank_cell()
    for r in range(ROWS):
        erased = COLS
        for c in range(COLS):
            if start[r][c] == target[r][c] or c >= erased:
                continue
            cell = target[r][c]
            if all(x == blank for x in target[r][c:]):
                # EL, when it costs less than a byte for each cell that has to turn blank
                to_blank = sum(1 for x in range(c, COLS) if start[r][x] != blank)
                if len(sgr_seq(rend, DEFAULT)) + 3 < to_blank:
                    move, rend = move_seq(pos, (r, c), target, rend, DEFAULT, bottom)
                    out += [move, sgr_seq(rend, DEFAULT), "\x1b[K"]
                    rend, pos, erased = DEFAULT, (r, c, False), c
                    continue
            move, rend = move_seq(pos, (r, c), target, rend, cell[1], bottom)
            out += [move, sgr_seq(rend, cell[1]), cell[0]]
            rend = cell[1]
            pos = (r, c, True) if c == COLS - 1 else (r, c + 1, False)
    out.append(move_seq(pos, cursor, target, rend, None, bottom)[0])
    return "".join(out)


def repaint_minimum(before, after):
    """F7: home, default rendition, clear, then the non-blank cells and the cursor, in the scroll
    region the terminal has."""
    _cells0, _pos0, _rend0, (_top0, bottom0) = before
    cells, (r, c, _pending), _rend, _region = after
    cleared = [[blank_cell()] * COLS for _ in range(ROWS)]
    return "\x1b[H\x1b[m\x1b[2J" + draw_seq(cleared, cells, (0, 0, False), DEFAULT, (r, c),
                                             bottom0)


def scroll_minimum(before, after, insert):
    """Alt+Ins / Alt+Del at the cursor row: IL / DL in a scroll region, then what still differs;
    or only the changed cells if that is shorter. A terminal whose region already runs from the
    top to row 24 needs no region set; otherwise one is set and reset around the IL / DL."""
    cells0, (r0, c0, pending0), rend0, (top0, bottom0) = before
    cells1, (r1, c1, _p), _rend1, _region1 = after
    plain = draw_seq(cells0, cells1, (r0, c0, pending0), rend0, (r1, c1), bottom0)
    row = r0
    if row >= PAGE_ROWS - 1:  # a region needs two rows at least
        return plain

    def with_region(seq, pos):
        """seq set up the region; IL / DL at the row from pos, then the cells still to draw."""
        move, rend = move_seq(pos, (row, 0), cells0, rend0, None, PAGE_ROWS - 1)
        seq += move
        if rend[1] is not None:  # a coloured background would colour the new line
            seq += sgr_seq(rend, DEFAULT)
            rend = DEFAULT
        return seq + ("\x1b[L" if insert else "\x1b[M"), rend

    sim = [list(line) for line in cells0]
    if insert:
        del sim[PAGE_ROWS - 1]
        sim.insert(row, [blank_cell()] * COLS)
    else:
        del sim[row]
        sim.insert(PAGE_ROWS - 1, [blank_cell()] * COLS)
    region = "\x1b[;24r" if row == 0 else f"\x1b[{row + 1};24r"
    seq, rend = with_region(region, (0, 0, False))
    seq += "\x1b[r"  # the region reset homes the cursor
    options = [plain, seq + draw_seq(sim, cells1, (0, 0, False), rend, (r1, c1))]
    if top0 <= row and bottom0 == PAGE_ROWS - 1:
        kept, rend = with_region("", (r0, c0, pending0))
        options.append(kept + draw_seq(sim, cells1, (row, 0, False), rend, (r1, c1), bottom0))
    return min(options, key=lambda s: len(s.encode()))


def replays(before, sequence, after):
    """True when `sequence` brings an emulated terminal showing `before` to `after`."""
    screen = Screen()
    cells, (screen.r, screen.c, screen.pending), screen.rend, (screen.top, screen.bottom) = before
    screen.cells = [list(row) for row in cells]
    screen.feed(sequence.encode())
    return screen.cells == after[0] and (screen.r, screen.c) == after[1][:2]


def vistrel_repaints(editor, base_tmp):
    """Vistrel on a page of box glyphs: F7 and Alt+Ins / Alt+Del, bytes against the minimum."""
    tmp = tempfile.mkdtemp(prefix="peers-vistrel-", dir=base_tmp)
    home = make_files(tmp)
    s = start(editor, tmp, home, "page")
    screen = Screen()
    screen.feed(s.output)
    page = [[BOX[(r + c) % len(BOX)] for c in range(COLS)] for r in range(PAGE_ROWS)]
    for r in range(PAGE_ROWS):
        screen.feed(s.send("".join(page[r]).encode()))
    notes = []
    if screen.rows_text()[:PAGE_ROWS] != ["".join(row) for row in page]:
        notes.append("the emulated screen does not show the box page that was typed")
    rows = []

    def measure(name, keys, minimum_of):
        sizes, minima = [], []
        for k in keys:
            before = screen.snapshot()
            data = s.send(k)
            screen.feed(data)
            after = screen.snapshot()
            sizes.append(len(data))
            minimum = minimum_of(k, before, after)
            minima.append(len(minimum.encode()))
            if not replays(before, minimum, after):
                notes.append(f"{name}: the minimum, replayed, does not give Vistrel's screen")
        rows.append({"name": name, "keys": len(keys), "bytes": sum(sizes) / len(keys),
                     "minimum": sum(minima) / len(keys)})

    measure("F7 (redraw) on a page of box glyphs", [F7] * N_F7,
            lambda k, b, a: repaint_minimum(b, a))
    cursor_row = screen.r
    scroll_keys = [ALT_INS if i % 2 == 0 else ALT_DEL for i in range(N_SCROLL)]
    measure("Alt+Ins / Alt+Del on a page of box glyphs", scroll_keys,
            lambda k, b, a: scroll_minimum(b, a, k == ALT_INS))
    expected = ["".join(row) for row in page]
    blank_row = " " * COLS
    for k in scroll_keys:  # what the page should be: the row at the cursor opened or closed
        if k == ALT_INS:
            expected = expected[:cursor_row] + [blank_row] + expected[cursor_row:PAGE_ROWS - 1]
        else:
            expected = expected[:cursor_row] + expected[cursor_row + 1:] + [blank_row]
    if screen.rows_text()[:PAGE_ROWS] != expected:
        notes.append("after the Alt+Ins / Alt+Del pairs the page is not the box page again")
    s.quit(editor.quit_steps)
    shutil.rmtree(tmp, ignore_errors=True)
    return rows, notes, cursor_row


# ---------------------------------------------------------------------------------------------
# The table


def fmt(value, kind):
    if value is None:
        return "n/a"
    if kind == "int":
        return f"{value:,.0f}"
    if kind == "kib":
        return f"{value:,.0f} KiB"
    if kind == "ms":
        return f"{value:.1f} ms"
    return f"{value:,.2f}"


def ratio(value, base):
    if value is None or base is None:
        return "n/a"
    if base == 0:
        return "both 0" if value == 0 else "Vistrel 0"
    return f"{value / base:.2f}"


METRICS = [
    ("instructions per typed key", "ir_type", "int"),
    ("instructions per cursor move", "ir_move", "int"),
    ("bytes per typed key", "bytes_type", "1"),
    ("bytes per cursor move", "bytes_move", "1"),
    ("system calls per typed key", "sys_type", "1"),
    ("system calls per cursor move", "sys_move", "1"),
    ("resident memory (Rss)", "rss", "kib"),
    ("  its share (Pss)", "pss", "kib"),
    ("  its private pages", "private", "kib"),
    ("time to the first frame", "first_ms", "ms"),
    ("wake-ups over 10 s idle", "idle", "int"),
]


def print_table(names, figures):
    width = 30
    col = 22
    print(f"{'':{width}}" + "".join(f"{n:>{col}}" for n in names))
    for label, key, kind in METRICS:
        base = figures["vistrel"].get(key)
        cells = []
        for n in names:
            v = figures[n].get(key)
            cells.append(f"{fmt(v, kind)} ({ratio(v, base)})" if n != "vistrel" else fmt(v, kind))
        print(f"{label:{width}}" + "".join(f"{c:>{col}}" for c in cells))


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--callgrind-job":
        callgrind_job(json.loads(sys.argv[2]))
        return
    vistrel = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/vistrel")
    have_valgrind = shutil.which("valgrind") is not None
    have_strace = shutil.which("strace") is not None
    present, absent = [], []
    for e in editors(vistrel):
        path = find_binary(e.binary)
        if path:
            e.binary = path
            present.append(e)
        else:
            absent.append(e.name)
    if not present or not present[0].vistrel:
        sys.exit(f"{vistrel} is not there: build it first (bench/run.sh does)")
    base_tmp = tempfile.mkdtemp(prefix="vistrel-peers-")
    figures, notes = {}, []
    try:
        for e in present:
            print(f"measuring {e.name} ...", file=sys.stderr, flush=True)
            f = figures[e.name] = {}
            try:
                t = run_keys(e, base_tmp, "type", WARM_TYPE, N_TYPE, {"strace": have_strace})
                m = run_keys(e, base_tmp, "move", WARM_MOVE, N_MOVE,
                             {"strace": have_strace, "idle": True})
                f["bytes_type"], f["bytes_move"] = t["bytes"], m["bytes"]
                f["sys_type"], f["sys_move"] = t.get("syscalls"), m.get("syscalls")
                f["calls_type"], f["calls_move"] = t.get("calls", {}), m.get("calls", {})
                for field in ("rss", "pss", "private"):
                    f[field] = max(t["memory"][field], m["memory"][field])
                f["idle"] = m["idle_wakeups"]
                f["first_ms"], f["first_min"], f["first_max"] = first_frame(e, base_tmp)
                if not (t["quit_ok"] and m["quit_ok"]):
                    notes.append(f"{e.name} did not end on its quit keys and was killed")
            except Exception as exc:  # a peer that misbehaves must not stop the others
                notes.append(f"{e.name}: measuring failed: {exc!r}")
        if have_valgrind:
            print("counting instructions with callgrind ...", file=sys.stderr, flush=True)
            for (name, scenario), v in callgrind_all(present, vistrel, notes).items():
                figures[name]["ir_" + scenario] = v
        else:
            notes.append("valgrind is not installed: no instruction counts")
        if not have_strace:
            notes.append("strace is not installed: no system call counts")
        print("measuring Vistrel's repaints ...", file=sys.stderr, flush=True)
        repaints, repaint_notes, cursor_row = vistrel_repaints(present[0], base_tmp)
        notes += repaint_notes
    finally:
        shutil.rmtree(base_tmp, ignore_errors=True)

    names = [e.name for e in present]
    print()
    print(f"Vistrel and its peers, {ROWS} x {COLS} pseudo-terminal, TERM=xterm-256color; "
          "in brackets the ratio to Vistrel")
    print_table(names, figures)
    for name in absent:
        print(f"skipped {name}: not installed")
    print(f"\ntyping: {WARM_TYPE} warm-up + {N_TYPE} measured plain characters on an empty "
          f"first line; moves: {WARM_MOVE} warm-up + {N_MOVE} measured arrow keys "
          "(10 right, 10 down, 10 left, 10 up) over 20 lines of 60 characters.")
    print("instructions: callgrind Ir, (run with warm-up + N keys - run with warm-up keys) / N; "
          "system calls: strace -f -c over the N keys, every call; bytes: terminal output over the "
          "N keys; idle: voluntary context switches; first frame: median of "
          f"{FIRST_RUNS} runs.")
    print("\ntime to the first frame, fastest and slowest of the runs: " + ", ".join(
        f"{n} {figures[n]['first_min']:.1f} to {figures[n]['first_max']:.1f} ms"
        for n in names if "first_min" in figures[n]))
    print("\nsystem calls per key, by name:")
    for n in names:
        for scenario in ("type", "move"):
            calls = figures[n].get("calls_" + scenario) or {}
            if calls:
                listed = ", ".join(f"{k} {v:.2f}" for k, v in calls.items())
                print(f"  {n:8} {scenario:5} {listed}")

    print("\nVistrel's repaints against the computed minimum "
          f"(Alt+Ins / Alt+Del at cursor row {cursor_row + 1}):")
    print(f"  {'':44}{'keys':>5}{'bytes/key':>11}{'minimum':>9}{'ratio':>8}")
    for row in repaints:
        print(f"  {row['name']:44}{row['keys']:>5}{row['bytes']:>11.1f}{row['minimum']:>9.1f}"
              f"{ratio(row['bytes'], row['minimum']):>8}")
    print("  minimum: F7 clears (ESC[H ESC[m ESC[2J) and writes every non-blank cell with the "
          "cheapest moves and SGR;")
    print("  Alt+Ins / Alt+Del set a scroll region (unless one to row 24 is set), move, IL / DL, "
          "reset the region and write the new row (a blank row costs nothing).")
    for row in repaints:
        if row["bytes"] < row["minimum"]:
            print(f"  note: {row['name']} sent fewer bytes than the minimum, so it did not repaint "
                  "the whole terminal: it sent only what its own last frame lacked")
    for note in notes:
        print(f"note: {note}")


if __name__ == "__main__":
    main()
