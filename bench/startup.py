#!/usr/bin/env python3
"""Start-up of Vortan against a bare Qt Widgets program.

All programs carry the same probe (bench/shown_probe.cpp): once the first
window is exposed and painted it prints the monotonic clock and the peak
resident memory, then quits. The references are the bare program (one empty
window) and the same program showing one label ("Qt + text"): any text makes
Qt initialise the system's font configuration first. Each program runs N
times, interleaved with the others so that a slower stretch of a shared
machine hits all alike, after one untimed run each to warm the file cache.
Prints medians and the ratios per platform; --json writes the figures.
"""

import argparse
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import time

TIMEOUT_S = 60


def run_once(command, env):
    """Milliseconds from just before the spawn to the first frame, and the
    peak resident memory in KiB."""
    exe = command[0]
    read_end, write_end = os.pipe()
    actions = [(os.POSIX_SPAWN_DUP2, write_end, 1),
               (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    start = time.monotonic_ns()
    pid = os.posix_spawn(exe, command, env, file_actions=actions)
    os.close(write_end)
    chunks = []
    with os.fdopen(read_end, "rb") as out:
        while True:
            ready, _, _ = select.select([out], [], [], TIMEOUT_S)
            if not ready:
                os.kill(pid, signal.SIGKILL)
                os.waitpid(pid, 0)
                raise RuntimeError(f"{exe} showed nothing within {TIMEOUT_S} s")
            chunk = out.read1(4096)
            if not chunk:
                break
            chunks.append(chunk)
    text = b"".join(chunks).decode()
    _, status = os.waitpid(pid, 0)
    fields = dict(line.split(" ", 1) for line in text.splitlines() if " " in line)
    if os.waitstatus_to_exitcode(status) != 0 or "shown-ns" not in fields:
        raise RuntimeError(f"{exe} did not report its first frame (status {status})")
    shown_ms = (int(fields["shown-ns"]) - start) / 1e6
    return shown_ms, int(fields["peak-rss-kib"]), fields.get("qt-version", "").strip()


def measure(programs, env, runs):
    """{name: {"ms": [...], "kib": [...]}} over `runs` interleaved rounds."""
    samples = {name: {"ms": [], "kib": []} for name in programs}
    qt_version = ""
    for command in programs.values():
        run_once(command, env)
    for _ in range(runs):
        for name, command in programs.items():
            ms, kib, qt_version = run_once(command, env)
            samples[name]["ms"].append(ms)
            samples[name]["kib"].append(kib)
    return samples, qt_version


def summary(samples):
    result = {}
    for name, s in samples.items():
        result[name] = {
            "median_ms": statistics.median(s["ms"]),
            "min_ms": min(s["ms"]),
            "max_ms": max(s["ms"]),
            "median_rss_mib": statistics.median(s["kib"]) / 1024,
        }
    v = result["Vortan"]
    for reference, key in (("bare Qt", "ratio"), ("Qt + text", "ratio_text")):
        r = result[reference]
        result[key] = {
            "time": v["median_ms"] / r["median_ms"],
            "rss": v["median_rss_mib"] / r["median_rss_mib"],
        }
    return result


def print_table(platform, runs, result):
    print(f"\nStart-up to the first frame, {platform}, {runs} runs each (medians)")
    print(f"  {'':12} {'time':>9} {'min..max':>17} {'peak RSS':>11}")
    for name in ("Vortan", "bare Qt", "Qt + text"):
        r = result[name]
        span = f"{r['min_ms']:.1f}..{r['max_ms']:.1f}"
        print(f"  {name:12} {r['median_ms']:6.1f} ms {span:>17} {r['median_rss_mib']:7.1f} MiB")
    for label, key in (("Vortan/bare", "ratio"), ("Vortan/text", "ratio_text")):
        ratio = result[key]
        print(f"  {label:12} {ratio['time']:7.2f} x {'':17} {ratio['rss']:7.2f} x")


class Xvfb:
    """A private virtual X display for the xcb figures where no display is set."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0",
             "1280x1024x24"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number

    def close(self):
        self.process.terminate()
        self.process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--vortan", required=True, help="the program with the probe")
    parser.add_argument("--bare", required=True, help="the bare Qt program with the probe")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--xvfb", action="store_true",
                        help="without DISPLAY, measure xcb on a private Xvfb display")
    parser.add_argument("--json", help="write the figures here")
    args = parser.parse_args()

    bare = os.path.abspath(args.bare)
    programs = {"Vortan": [os.path.abspath(args.vortan)], "bare Qt": [bare],
                "Qt + text": [bare, "--text"]}
    base = dict(os.environ)
    # the locale must not change what is drawn between runs or machines
    base.setdefault("LC_ALL", "C.UTF-8")
    for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_DEBUG_PLUGINS"):
        base.pop(name, None)

    platforms = [("offscreen", {"QT_QPA_PLATFORM": "offscreen"})]
    xvfb = None
    if base.get("DISPLAY"):
        platforms.append(("xcb", {"QT_QPA_PLATFORM": "xcb"}))
    elif args.xvfb and shutil.which("Xvfb"):
        xvfb = Xvfb()
        platforms.append(("xcb on Xvfb", {"QT_QPA_PLATFORM": "xcb", "DISPLAY": xvfb.display}))

    report = {"runs": args.runs, "platforms": {}}
    try:
        for platform, extra in platforms:
            samples, qt_version = measure(programs, {**base, **extra}, args.runs)
            result = summary(samples)
            print_table(platform, args.runs, result)
            report["platforms"][platform] = result
            report["qt_version"] = qt_version
    finally:
        if xvfb is not None:
            xvfb.close()

    if args.json:
        with open(args.json, "w", encoding="utf-8") as out:
            json.dump(report, out, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
