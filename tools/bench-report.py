#!/usr/bin/env python3
"""Prints tools/bench.sh's figures: min / median / max of each, its baseline and its goal.

    bench-report.py FIGURES.txt [IN_PROCESS.json]

FIGURES.txt holds one whole-process value a line: FIGURE PROGRAM VALUE.
"""
import json
import statistics
import sys
from collections import defaultdict


def spread(values):
    if not values:
        return None
    return min(values), statistics.median(values), max(values)


def cell(values, unit=""):
    s = spread(values)
    if s is None:
        return "-"
    lo, mid, hi = s
    return f"{mid:.4g}{unit} ({lo:.4g}..{hi:.4g})"


def load_whole(path):
    figures = defaultdict(list)
    try:
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 3:
                    figures[(parts[0], parts[1])].append(float(parts[2]))
    except FileNotFoundError:
        pass
    return figures


def load_in_process(path):
    """Per benchmark name: the CPU time of each repetition (ms) and its counters; CPU time, as other
    builds share the machine."""
    runs = defaultdict(list)
    try:
        with open(path) as f:
            data = json.load(f)
    except (FileNotFoundError, json.JSONDecodeError):
        return runs
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    for b in data.get("benchmarks", []):
        if b.get("run_type") != "iteration" or b.get("error_occurred"):
            continue
        ms = b["cpu_time"] * scale[b.get("time_unit", "ns")]
        runs[b["run_name"]].append({"ms": ms, **{k: v for k, v in b.items() if isinstance(v, (int, float))}})
    return runs


rows = []


def goal(label, measured, baseline, verdict, text):
    rows.append((label, measured, baseline, verdict, text))


def ratio_row(label, ours, theirs, limit, unit, baseline_name, extra=None):
    """A figure whose goal is at most `limit` times a baseline measured in the same run."""
    if not ours or not theirs:
        goal(label, cell(ours, unit), cell(theirs, unit), "not measured", f"<= {limit} x {baseline_name}")
        return
    r = statistics.median(ours) / statistics.median(theirs)
    met = r <= limit and (extra is None or extra[0])
    text = f"{r:.2f} x {baseline_name} (goal <= {limit})"
    if extra:
        text += "; " + extra[1]
    goal(label, cell(ours, unit), cell(theirs, unit), "met" if met else "NOT MET", text)


def main():
    whole = load_whole(sys.argv[1])
    runs = load_in_process(sys.argv[2]) if len(sys.argv) > 2 else {}

    def w(figure, program):
        return whole.get((figure, program), [])

    def vs_flare(figure, ours):
        flare = w(figure, "flare")
        if not flare or not ours:
            return None
        below = statistics.median(ours) < statistics.median(flare)
        return below, f"flare-game {cell(flare)}: {'below' if below else 'NOT below'}"

    # Whole process.
    # The splash and the hub play their music; muted, the mixer stops; the chase is a fight, blows and all.
    for screen, limit in (("splash", 1.0), ("hub", 1.0), ("hub-muted", 0.5), ("chase", 10.0)):
        ours = w("cpu_pct", f"orbovarn-{screen}")
        s = spread(ours)
        verdict = "not measured" if s is None else ("met" if s[1] <= limit else "NOT MET")
        flare = w("cpu_pct", "flare")
        extra = f"; flare-game title {cell(flare, '%')}" if flare else ""
        goal(f"CPU, {screen} (% of a core)", cell(ours, "%"), cell(w("cpu_pct", "minimal"), "%"), verdict,
             f"<= {limit} %{extra}")
    for screen in ("splash", "hub"):
        ours = w("wakeups_per_s", f"orbovarn-{screen}")
        s = spread(ours)
        verdict = "not measured" if s is None else ("met" if s[1] <= 40 else "NOT MET")
        goal(f"wake-ups/s, {screen}", cell(ours), cell(w("wakeups_per_s", "minimal")), verdict, "<= 40 (a few dozen)")
    for screen in ("splash", "hub", "chase"):
        ours = w("presents_per_s", f"orbovarn-{screen}")
        s = spread(ours)
        verdict = "not measured" if s is None else ("met" if s[1] <= 60 else "NOT MET")
        goal(f"presents/s, {screen}", cell(ours), cell(w("presents_per_s", "minimal")), verdict,
             "<= 60 (one a refresh), none when nothing changes")
    ours = w("startup_ms", "orbovarn")
    ratio_row("start to first frame", ours, w("startup_ms", "minimal"), 1.2, " ms", "minimal",
              vs_flare("startup_ms", ours))
    ours, base = w("peak_rss_mb", "orbovarn-tour"), w("peak_rss_mb", "minimal")
    if ours and base:
        over = statistics.median(ours) - statistics.median(base)
        extra = vs_flare("peak_rss_mb", ours)
        met = over <= 25 and (extra is None or extra[0])
        goal("peak memory, tour (MB)", cell(ours, " MB"), cell(base, " MB"), "met" if met else "NOT MET",
             f"minimal + {over:.1f} MB (goal <= + 25)" + (f"; {extra[1]}" if extra else ""))
    else:
        goal("peak memory, tour (MB)", cell(ours), cell(base), "not measured", "<= minimal + 25 MB")
    ratio_row("key press to frame", w("key_to_frame_ms", "orbovarn-hub"), w("key_to_frame_ms", "minimal"), 1.5,
              " ms", "minimal")

    # In process.
    copy = [r["ms"] for r in runs.get("BM_FrameMemcpy", [])]
    for name, label in (("splash", 0), ("selection", 1), ("hub, shop and potion", 2), ("slimes' arena", 3)):
        frame = [r["ms"] for r in runs.get(f"BM_ScreenFrame/screen:{label}", [])]
        ratio_row(f"frame, {name}", frame, copy, 8, " ms", "memcpy of the frame")
    for bench, label in (("BM_SimulatorStartupTimers", "start-up timers"), ("BM_SimulatorSlimeFight", "slime fight")):
        rs = runs.get(bench, [])
        speed = [r["x_real_time"] for r in rs]
        allocs = [r["allocs_per_tick"] for r in rs]
        s = spread(speed)
        met = s is not None and s[1] >= 30000
        goal(f"simulator, {label} (x real time)", cell(speed), "-", "met" if met else ("NOT MET" if s else "not measured"),
             ">= 30,000 x")
        a = spread(allocs)
        goal(f"allocations a tick, {label}", cell(allocs), "-",
             "not measured" if a is None else ("met" if a[2] == 0 else "NOT MET"), "0")

    header = ("figure", "orbovarn: median (min..max)", "baseline: median (min..max)", "verdict", "ratio and goal")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(4)]
    print("Baselines: the minimal SDL2 window for whole-process figures, a memcpy of the frame for frames.")
    print("  ".join(header[i].ljust(widths[i]) for i in range(4)) + "  " + header[4])
    for r in rows:
        print("  ".join(str(r[i]).ljust(widths[i]) for i in range(4)) + "  " + r[4])


if __name__ == "__main__":
    main()
