#!/usr/bin/env python3
"""Writes bench/RESULTS.md from the figures of one scripts/bench.sh run:
the Google Benchmark JSON of vortan_bench and the JSON of startup.py."""

import argparse
import datetime
import json
import os
import platform

# Goals: start-up and peak memory against the bare Qt program, and the
# longest click.
GOAL_STARTUP = 1.3
GOAL_MEMORY = 1.2
GOAL_CLICK_US = 100.0

BUTTONS = {
    "FormLC/ButtonFobl": 'LC, "Oblicz F"',
    "FormLC/ButtonLobl": 'LC, "Oblicz L"',
    "FormLC/ButtonCobl": 'LC, "Oblicz C"',
    "FormLC/Button1": 'LC, coil "Oblicz"',
    "FormLC/ButtonTor": 'LC, toroid "Oblicz"',
    "FormLCd/Button1": 'LC-D, "Oblicz"',
    "FormCLC/ButtonLC": 'CLC, "L-C"',
    "FormCLC/ButtonCL": 'CLC, "C-L"',
    "FormCLC/ButtonCLC": 'CLC, "PI"',
    "FormCLC/Button1": 'CLC, "Reset"',
}

TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def cpu_model():
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as info:
            for line in info:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown CPU"


def micro_figures(path):
    """{benchmark name: (median real time in µs, median CPU time in µs)}."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    figures = {}
    repeated = any(b.get("run_type") == "aggregate" for b in data["benchmarks"])
    for b in data["benchmarks"]:
        if repeated and b.get("aggregate_name") != "median":
            continue
        name = b["run_name"].removesuffix("/manual_time")
        scale = TO_US[b["time_unit"]]
        figures[name] = (b["real_time"] * scale, b["cpu_time"] * scale)
    return data["context"], figures


def fmt_time(us):
    if us < 1:
        return f"{us * 1000:.0f} ns"
    if us < 1000:
        return f"{us:.1f} µs"
    return f"{us / 1000:.2f} ms"


def yes(met):
    return "met" if met else "**missed**"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--micro", required=True)
    parser.add_argument("--startup", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    context, micro = micro_figures(args.micro)
    with open(args.startup, encoding="utf-8") as f:
        startup = json.load(f)
    offscreen = startup["platforms"]["offscreen"]

    clicks = {key: micro.get("BM_Click/" + key) for key in BUTTONS}
    painted = {key: micro.get("BM_ClickAndPaint/" + key) for key in BUTTONS}
    slowest = max(clicks, key=lambda k: clicks[k][0] if clicks[k] else 0.0)
    slowest_us = clicks[slowest][0] if clicks[slowest] else float("nan")

    load = context.get("load_avg") or []
    lines = [
        "# Benchmark figures",
        "",
        f"Latest run of `scripts/bench.sh --save`, {datetime.date.today().isoformat()}: "
        f"{cpu_model()}, {os.cpu_count()} cores, Qt {startup.get('qt_version', '?')}, "
        f"Linux {platform.release()}, Release build"
        + (f", load average {load[0]:.1f} when the benchmarks started" if load else "")
        + ". Other work on the same machine slows the figures down; compare ratios "
        "and figures of one run, not of runs on different days.",
        "",
        "## Goals",
        "",
        "| goal | figure | |",
        "|---|---|---|",
        f"| start-up within {GOAL_STARTUP}× of the bare Qt program (offscreen) | "
        f"{offscreen['ratio']['time']:.2f}× | {yes(offscreen['ratio']['time'] <= GOAL_STARTUP)} |",
        f"| peak memory within {GOAL_MEMORY}× of the bare Qt program (offscreen) | "
        f"{offscreen['ratio']['rss']:.2f}× | {yes(offscreen['ratio']['rss'] <= GOAL_MEMORY)} |",
        f"| every click under {GOAL_CLICK_US:.0f} µs | slowest {fmt_time(slowest_us)} "
        f"({BUTTONS[slowest]}) | {yes(slowest_us < GOAL_CLICK_US)} |",
        "",
        "## Start-up",
        "",
        "From just before the process is spawned to the main window's first frame, "
        f"and the peak resident memory until then; medians of {startup['runs']} runs each, "
        "interleaved. *bare Qt*: an application object and one empty window. "
        "*Qt + text*: the same program showing one label, the floor for any program "
        "that draws text, because the first text makes Qt load the system's font "
        "configuration.",
        "",
        "| platform | program | time | peak RSS | Vortan / it (time, memory) |",
        "|---|---|---|---|---|",
    ]
    for name, result in startup["platforms"].items():
        for program, key in (("Vortan", None), ("bare Qt", "ratio"), ("Qt + text", "ratio_text")):
            r = result[program]
            ratio = "" if key is None else (
                f"{result[key]['time']:.2f}×, {result[key]['rss']:.2f}×")
            lines.append(f"| {name} | {program} | {r['median_ms']:.1f} ms | "
                         f"{r['median_rss_mib']:.1f} MiB | {ratio} |")

    text = offscreen["Qt + text"]["median_ms"] / offscreen["bare Qt"]["median_ms"]
    all_windows = micro.get("BM_CreateAllWindows", (float("nan"),))[0]
    main_window = micro.get("BM_CreateWindow<TForm1>", (float("nan"),))[0]
    lines += [
        "",
        f"Reading the figures: drawing one label already makes a program {text:.2f}× "
        "slower to start than the bare one (offscreen), since the first text loads the "
        "system's font configuration; Vortan pays that too. Beyond it, Vortan creates "
        "five windows with some 140 controls and their texts before the first frame: "
        f"{fmt_time(all_windows)} for all five against {fmt_time(main_window)} for the "
        "main window alone, once fonts are loaded (see below). The pictures cost nothing "
        "at start-up: they are drawn when their window is painted.",
    ]

    lines += [
        "",
        "## Clicks",
        "",
        "One click on the real windows (offscreen platform): read the fields, "
        "compute, write the texts. The input the button reads alternates between "
        "two valid values, so every click writes new texts. *With repaint* adds the "
        "repaint that the click causes. Medians.",
        "",
        "| button | click | with repaint |",
        "|---|---|---|",
    ]
    for key, caption in BUTTONS.items():
        c, p = clicks[key], painted[key]
        lines.append(f"| {caption} | {fmt_time(c[0]) if c else '–'} | "
                     f"{fmt_time(p[0]) if p else '–'} |")

    lines += [
        "",
        "## What start-up spends on the windows",
        "",
        "| step | time |",
        "|---|---|",
    ]
    for name in sorted(micro):
        if name.startswith(("BM_Create", "BM_PaintWindow", "BM_DrawPicture", "BM_AppIcon")):
            lines.append(f"| `{name.removeprefix('BM_')}` | {fmt_time(micro[name][0])} |")

    lines += [
        "",
        "## Calculations and number texts",
        "",
        "| function | time |",
        "|---|---|",
    ]
    for name in micro:
        if not name.startswith(("BM_Click", "BM_Create", "BM_Paint", "BM_Draw", "BM_AppIcon")):
            lines.append(f"| `{name.removeprefix('BM_')}` | {fmt_time(micro[name][0])} |")

    if context.get("library_build_type") == "debug":
        lines += ["", "Debian's Google Benchmark library reports itself as a debug build; "
                  "the timing loop itself is compiled into the benchmark program, in Release."]

    with open(args.out, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
