#!/usr/bin/env python3
"""Measures what a large presets file costs: start-up time and memory, and a preset save.

Runs a copy of the program from a temporary folder beside a sparse PRESETS.VR of SIZE MiB (1024
by default: the ten records, a hole, and four bytes at the end), in an 80 x 25 pseudo-terminal.
Start-up is the time from the key that ends the notice page (start-up then reads the presets)
until the last byte of the editor's page; memory is the peak resident set (/proc/PID/status
VmHWM). The save is preset 3 saved from the preset screen, timed from the
Enter that ends its description until the last byte of the editor's page drawn again; after it the file's
length, the disk space it takes (st_blocks) and its last bytes are checked.
"""

import fcntl
import os
import pty
import select
import shutil
import struct
import sys
import tempfile
import termios
import time

F2, F4 = b"\x1bOQ", b"\x1bOS"


class Program:
    def __init__(self, binary, folder):
        self.output = b""
        pid, fd = pty.fork()
        if pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            os.chdir(folder)
            os.environ["TERM"] = "xterm-256color"
            os.environ["HOME"] = folder
            os.environ.pop("XDG_CONFIG_HOME", None)
            os.execv(binary, [binary])
        self.pid, self.fd = pid, fd

    def wait_for(self, text, timeout=120.0):
        """Reads until text has been written since the last call; the time it took."""
        start = time.monotonic()
        seen = len(self.output)
        while text not in self.output[seen:]:
            left = timeout - (time.monotonic() - start)
            if left <= 0:
                raise TimeoutError(text)
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                self.output += os.read(self.fd, 65536)
        return time.monotonic() - start

    def settle(self, quiet=0.5, first=120.0):
        """Reads until nothing more comes for quiet seconds; when the last bytes came."""
        last = time.monotonic()
        wait = first
        while select.select([self.fd], [], [], wait)[0]:
            self.output += os.read(self.fd, 65536)
            last = time.monotonic()
            wait = quiet
        return last

    def send(self, keys):
        os.write(self.fd, keys)

    def peak_memory_kb(self):
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def end(self):
        os.kill(self.pid, 9)
        os.waitpid(self.pid, 0)
        os.close(self.fd)


def main():
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/vistrel")
    size = (int(sys.argv[2]) if len(sys.argv) > 2 else 1024) << 20
    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(os.path.join(folder, "bin"))
        program = os.path.join(folder, "bin", "vistrel")
        shutil.copy(binary, program)
        presets = os.path.join(folder, "bin", "PRESETS.VR")
        with open(presets, "wb") as f:
            f.write(b"\0" * 1770)
            f.seek(size - 4)
            f.write(b"tail")

        p = Program(program, folder)
        p.wait_for(b"Press any key for next page")
        p.send(b" ")
        p.settle()  # the notice page; its wait message stands where the title page's stood
        # Start-up reads the presets after the notice page, then the editor is drawn.
        started_at = time.monotonic()
        p.send(b" ")
        startup = p.settle() - started_at
        startup_memory = p.peak_memory_kb()
        p.send(F4 + b"n\rn\r\r\r0\rn\rn\r")
        p.wait_for(b"Filename:")
        p.send(b"OUT.BAS" + F2 + b"\r")
        p.wait_for(b"<U>se a preset:")
        p.send(b"S3\r")
        p.wait_for(b"Description:")
        time.sleep(0.2)
        saved_at = time.monotonic()
        p.send(b"bench\r")
        save = p.settle() - saved_at
        save_memory = p.peak_memory_kb()
        p.end()

        info = os.stat(presets)
        with open(presets, "rb") as f:
            f.seek(2 * 177)  # the description opens the record
            record = f.read(5)
            f.seek(-4, os.SEEK_END)
            tail = f.read()
        print(f"presets file: {size >> 20} MiB, sparse")
        print(f"start-up after the notice page: {startup * 1000:.1f} ms, peak memory "
              f"{startup_memory / 1024:.1f} MiB")
        print(f"preset save: {save * 1000:.1f} ms, peak memory {save_memory / 1024:.1f} MiB")
        print(f"after the save: length {info.st_size >> 20} MiB, on disk "
              f"{info.st_blocks * 512 / (1 << 20):.1f} MiB, record 3 {record!r}, tail {tail!r}")


if __name__ == "__main__":
    main()
