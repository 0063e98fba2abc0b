#!/usr/bin/env python3
"""One screen's --export in each source language against iconv of the same file.

Usage: source_export.py [--runs N] VISTREL...

The screen is a full page in code page 437 as a save writes it (24 lines of 80 bytes and
CR LF), every cell filled, cycling through all 256 bytes. Each command is started RUNS times
(500 by default) for each program given, with vistrel --version beside them for the
program's own start-up, the commands taking turns so that a slower moment of the machine falls on
all of them alike, with standard output to /dev/null; the figure is the median of the wall
clock times from fork to exit, as time.perf_counter measures them around subprocess.run.
iconv -f CP437 -t UTF-8 is the yardstick: the least a program that turns the file into text
does. The script fails when no program given has every export's median at or below iconv's.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

LANGUAGES = ["c", "cpp", "python", "javascript", "go", "rust", "java", "shell", "markdown",
             "json"]


def screen_file(path):
    rows = []
    for r in range(24):
        rows.append(bytes((r * 80 + c) % 256 for c in range(80)) + b"\r\n")
    with open(path, "wb") as f:
        f.write(b"".join(rows))


def timed(argv, devnull):
    start = time.perf_counter()
    subprocess.run(argv, stdout=devnull, stderr=devnull, check=True)
    return time.perf_counter() - start


def main():
    args = sys.argv[1:]
    runs = 500
    if args[:1] == ["--runs"]:
        runs = int(args[1])
        args = args[2:]
    binaries = [os.path.abspath(b) for b in args] or [os.path.abspath("build/vistrel")]
    results = [measure(binary, runs) for binary in binaries]
    if not any(results):
        sys.exit(1)


def measure(binary, runs):
    print(binary)
    with tempfile.TemporaryDirectory() as tmp:
        screen = os.path.join(tmp, "page.scr")
        screen_file(screen)
        commands = {"iconv": ["iconv", "-f", "CP437", "-t", "UTF-8", screen],
                    "vistrel --version": [binary, "--version"]}
        for language in LANGUAGES:
            commands[language] = [binary, "--export", language, screen]
        commands["c --bytes cp437"] = [binary, "--export", "c", "--bytes", "cp437", screen]
        times = {name: [] for name in commands}
        with open(os.devnull, "wb") as devnull:
            for argv in commands.values():  # one warm-up run each
                timed(argv, devnull)
            for _ in range(runs):
                for name, argv in commands.items():
                    times[name].append(timed(argv, devnull))
    yardstick = statistics.median(times["iconv"])
    print(f"{'command':<18} {'median':>10} {'vs iconv':>9}   ({runs} runs each)")
    slower = []
    for name, samples in times.items():
        median = statistics.median(samples)
        print(f"{name:<18} {median * 1e3:8.3f} ms {median / yardstick:8.2f}x")
        if median > yardstick and name != "vistrel --version":
            slower.append(name)
    if slower:
        print("slower than iconv:", ", ".join(slower))
    print()
    return not slower


if __name__ == "__main__":
    main()
