"""Runs the workloads of bench_peers (Plotara) and peer_matplotlib.py
(matplotlib, Agg) in alternation, several rounds of fresh processes, and
prints the medians and the ratios; with --results, writes its section of
benchmarks/RESULTS.md. Started by run_peers, which installs what it needs,
builds bench_peers and provides the X server.

QCustomPlot and pyqtgraph are not run here: their figures are those of the
peers' run of 2026-12-25 (PEER_SOURCE below). Each ratio to them is taken
two ways:
  through matplotlib: (Plotara / matplotlib, this run) x (matplotlib / peer,
  the peers' run), for the rows where that run has a matplotlib figure;
  directly: Plotara (this run) / peer (the peers' run, milliseconds).
"""

import argparse
import datetime
import os
import platform
import re
import statistics
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

# name, Plotara workload, matplotlib workload, metric
ROWS = [
    ("W1 line, 1,000,000 points: first frame", "line", "line", "first_ms"),
    ("W1: replace all y + next frame", "line", "line", "next_ms"),
    ("Line, 100,000 points: first frame", "line100k", "line100k", "first_ms"),
    ("Line, 100,000 points: replace all y + next frame", "line100k", "line100k", "next_ms"),
    ("W2 streaming: 100,000-point window, 1,000 in and 1,000 out per frame", "stream", "stream",
     "frame_ms"),
    ("W3 scatter, 100,000 points: first frame (Plotara: default markers)", "scatter", "scatter",
     "first_ms"),
    ("W3: replace all y + next frame (Plotara: default markers)", "scatter", "scatter",
     "next_ms"),
    ("W3 first frame, Plotara: 4x4 round Rectangle delegate", "scatter-dots", "scatter",
     "first_ms"),
    ("W3 next frame, Plotara: 4x4 round Rectangle delegate", "scatter-dots", "scatter",
     "next_ms"),
    ("W4 bars, 10 sets x 1,000 categories: values in + first frame", "bars", "bars", "first_ms"),
    ("W4 again, the bars' shaders used before: values in + first frame", "bars", None,
     "again_first_ms"),
    ("W4: the bars drawn again, nothing changed", "bars", None, "redraw_ms"),
    ("Empty view with two axes: one frame", "empty-axes", "empty-axes", "frame_ms"),
]

# Where the peers' figures come from.
PEER_SOURCE = ("the peers' run of 2026-12-25: QCustomPlot 2.1 (Qt 6), pyqtgraph 0.13 (PyQt6) and "
               "matplotlib (Agg) on a 15-core machine of this kind, with the same workloads, as "
               "published to the project; the 100,000-point line's QCustomPlot figure is that "
               "run's, as quoted in issue 25")
# The peers' figures, in milliseconds, by the name of the Plotara row they
# compare with; None where that run has no figure.
PEERS = ["QCustomPlot", "QCustomPlot, sampling off", "pyqtgraph", "pyqtgraph, peak downsampling"]
PEER_FIGURES = {
    # row name: ([QCP, QCP sampling off, pyqtgraph, pyqtgraph peak], matplotlib)
    ROWS[0][0]: ([28.0, 125.9, 120.0, 46.9], 314.3),
    ROWS[1][0]: ([12.7, 105.6, 86.1, 21.4], 142.1),
    ROWS[3][0]: ([3.9, None, None, None], None),
    ROWS[4][0]: ([3.1, 12.7, 13.1, None], None),
    ROWS[5][0]: ([55.9, 369.8, 260.1, None], 95.8),
    ROWS[6][0]: ([52.2, 350.2, 212.2, None], 52.5),
    ROWS[7][0]: ([55.9, 369.8, 260.1, None], 95.8),
    ROWS[8][0]: ([52.2, 350.2, 212.2, None], 52.5),
    ROWS[9][0]: ([40.1, None, 112.5, None], None),
}
PEER_MEMORY = "QCustomPlot 92 MB on W1, pyqtgraph 200 MB, matplotlib 229 MB"

RESULT_LINE = re.compile(r"^RESULT (\S+) (\S+)$")
SECTION_TITLE = "## Side by side with other plotting libraries (`run_peers`)"


def run(command, env):
    """Runs one fresh process; returns its RESULT values."""
    done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=900)
    values = {}
    for line in done.stdout.splitlines():
        match = RESULT_LINE.match(line.strip())
        if match:
            values[match.group(1)] = float(match.group(2))
    if done.returncode != 0 or not values:
        sys.stderr.write(f"{' '.join(command)} failed ({done.returncode}):\n{done.stderr}\n")
        raise SystemExit(1)
    return values


def measure(plotara, python, rounds, workloads):
    env = dict(os.environ)
    plotara_workloads = sorted({row[1] for row in ROWS if row[1] in workloads})
    matplotlib_workloads = sorted({row[2] for row in ROWS if row[1] in workloads and row[2]})
    samples = {}
    for round_index in range(rounds):
        # Alternate which library goes first from round to round.
        jobs = []
        for workload in plotara_workloads:
            jobs.append(("plotara", workload, [plotara, workload]))
            if workload in matplotlib_workloads:
                jobs.append(("matplotlib", workload,
                             [python, str(HERE / "peer_matplotlib.py"), workload]))
        if round_index % 2:
            pairs = [jobs[i:i + 2] for i in range(0, len(jobs), 2)]
            jobs = [job for pair in pairs for job in reversed(pair)]
        for library, workload, command in jobs:
            values = run(command, env)
            for metric, value in values.items():
                samples.setdefault((library, workload, metric), []).append(value)
            print(f"round {round_index + 1}/{rounds} {library:10} {workload:13} "
                  + " ".join(f"{k}={v:g}" for k, v in values.items()), flush=True)
    return {key: statistics.median(values) for key, values in samples.items()}


def fmt_ms(value):
    return "" if value is None else f"{value:,.1f} ms"


def fmt_ratio(value):
    if value is None:
        return ""
    return f"{value:.2f}" if value >= 0.1 else f"{value:.2g}"


def table(medians):
    lines = [
        "| Workload | Plotara | matplotlib (this run) | Plotara / matplotlib | "
        + " | ".join(f"Plotara / {peer}: through matplotlib (direct)" for peer in PEERS) + " |",
        "|---|---:|---:|---:|" + "---:|" * len(PEERS),
    ]
    for index, (name, plotara_workload, mpl_workload, metric) in enumerate(ROWS):
        ours = medians.get(("plotara", plotara_workload, metric))
        if ours is None:
            continue
        theirs = medians.get(("matplotlib", mpl_workload, metric)) if mpl_workload else None
        to_mpl = ours / theirs if theirs else None
        cells = []
        figures, peers_mpl = PEER_FIGURES.get(name, ([None] * len(PEERS), None))
        for figure in figures:
            if figure is None:
                cells.append("")
                continue
            direct = ours / figure
            through = to_mpl * peers_mpl / figure if to_mpl and peers_mpl else None
            cells.append(f"{fmt_ratio(through)} ({fmt_ratio(direct)})" if through
                         else f"({fmt_ratio(direct)})")
        lines.append(f"| {name} | {fmt_ms(ours)} | {fmt_ms(theirs)} | {fmt_ratio(to_mpl)} | "
                     + " | ".join(cells) + " |")
    return lines


def fastest_table(medians):
    """The issue's view: each row against the fastest peer of the peers' run."""
    lines = ["| Workload | Plotara (this run) | fastest peer (the peers' run) | Plotara / fastest: "
             "through matplotlib (direct) |", "|---|---:|---|---:|"]
    for name, plotara_workload, mpl_workload, metric in ROWS:
        ours = medians.get(("plotara", plotara_workload, metric))
        figures, peers_mpl = PEER_FIGURES.get(name, ([None] * len(PEERS), None))
        known = [(figure, peer) for figure, peer in zip(figures, PEERS) if figure is not None]
        if ours is None or not known:
            continue
        figure, peer = min(known)
        theirs = medians.get(("matplotlib", mpl_workload, metric)) if mpl_workload else None
        direct = ours / figure
        through = ours / theirs * peers_mpl / figure if theirs and peers_mpl else None
        cell = f"{fmt_ratio(through)} ({fmt_ratio(direct)})" if through else f"({fmt_ratio(direct)})"
        lines.append(f"| {name} | {fmt_ms(ours)} | {peer}: {fmt_ms(figure)} | {cell} |")
    return lines


def memory_table(medians):
    lines = ["| Workload | Plotara | matplotlib |", "|---|---:|---:|"]
    for workload in ("line", "line100k", "stream", "scatter", "scatter-dots", "bars",
                     "empty-axes"):
        ours = medians.get(("plotara", workload, "peak_mib"))
        if ours is None:
            continue
        mpl_workload = "scatter" if workload == "scatter-dots" else workload
        theirs = medians.get(("matplotlib", mpl_workload, "peak_mib"))
        lines.append(f"| {workload} | {ours:,.0f} MiB | "
                     + (f"{theirs:,.0f} MiB" if theirs else "") + " |")
    return lines


def phases_table(medians):
    names = [("phase_polish_ms", "polish"), ("phase_sync_ms", "synchronisation"),
             ("phase_record_ms", "recording"), ("phase_execute_readback_ms",
                                                "execution and read-back")]
    rows = [("empty-axes", "", "empty view with two axes"),
            ("line", "first_", "W1: first frame"),
            ("line", "", "W1: replace all y + next frame"),
            ("line100k", "first_", "line, 100,000 points: first frame"),
            ("line100k", "", "line, 100,000 points: replace all y + next frame"),
            ("stream", "", "W2 streaming frame"),
            ("scatter", "first_", "W3: first frame"),
            ("scatter", "", "W3: replace all y + next frame"),
            ("bars", "first_", "W4: values in + first frame"),
            ("bars", "", "W4: the bars drawn again")]
    lines = []
    for workload, prefix, label in rows:
        values = [medians.get(("plotara", workload, prefix + key)) for key, _ in names]
        if any(v is None for v in values):
            continue
        if not lines:
            lines = ["| Plotara frame | " + " | ".join(label for _, label in names)
                     + " | our share (the first three) |",
                     "|---|" + "---:|" * (len(names) + 1)]
        lines.append(f"| {label} | " + " | ".join(f"{v:.2f} ms" for v in values)
                     + f" | {sum(values[:3]):.2f} ms |")
    return lines


def section(medians, rounds, command, matplotlib_version):
    cores = os.cpu_count()
    lines = [
        SECTION_TITLE,
        "",
        f"Measured {datetime.date.today().isoformat()} on a {cores}-core machine "
        f"({platform.platform()}), one run: {rounds} rounds, each of fresh processes of "
        f"Plotara and matplotlib {matplotlib_version} (Agg) in alternation, all under one Xvfb "
        "with Mesa's software OpenGL (llvmpipe); medians over the rounds. 1280x720, "
        "anti-aliasing off, pen width 1, data x = i, y = sin(i * 0.001) * 100 + (i % 7). A frame "
        "is: update the data, render, read the pixels back into memory. First frames are "
        "timed from the data in memory to the pixels of a shown view (window and axes made "
        "and drawn once before); next frames are medians of 21 in the process.",
        "",
        "    benchmarks/peers/run_peers",
        "",
        f"(this run: `{command}`)",
        "",
        "QCustomPlot and pyqtgraph are not run here; their figures come from the peers' run: "
        + PEER_SOURCE + ". Each ratio against them is given through matplotlib, (Plotara / "
        "matplotlib, this run) x (matplotlib / peer, the peers' run), where the peers' run has "
        "a matplotlib figure for the row, and in brackets directly, Plotara (this run) / peer "
        "(the peers' milliseconds). Below 1 Plotara is faster.",
        "",
    ]
    lines += fastest_table(medians)
    lines += ["", "All peers:", ""]
    lines += table(medians)
    lines += ["", "Peak memory of the whole process (medians); the peers' run: " + PEER_MEMORY + ".",
              ""]
    lines += memory_table(medians)
    phases = phases_table(medians)
    if phases:
        lines += ["", "Where Plotara's frames go (medians of the phase medians):", ""] + phases
    values = [(medians.get(("plotara", workload, "values_ms")), label)
              for workload, label in (("line", "W1"), ("line100k", "the 100,000-point line"),
                                      ("scatter", "W3"), ("bars", "W4"))]
    values = [f"{value:.2f} ms ({label})" for value, label in values if value is not None]
    if values:
        lines += ["", "Values in, the part of a first frame before the series goes into the "
                      "view (the points replaced; for W4, ten sets made and filled, appended to "
                      "the series): " + ", ".join(values) + "."]
    return lines


def write_section(path, lines, notes):
    text = path.read_text() if path.exists() else "# Benchmark results\n"
    body = "\n".join(lines) + "\n"
    if notes:
        body += "\n" + notes.strip() + "\n"
    start = text.find(SECTION_TITLE)
    if start >= 0:
        end = text.find("\n## ", start + len(SECTION_TITLE))
        text = text[:start] + body + ("" if end < 0 else text[end:])
    else:
        text = text.rstrip("\n") + "\n\n" + body
    path.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--plotara", required=True, help="the bench_peers program")
    parser.add_argument("--python", default="/usr/bin/python3")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--workloads", default=",".join(sorted({row[1] for row in ROWS})))
    parser.add_argument("--results", type=Path, help="RESULTS.md to write the section into")
    parser.add_argument("--notes", type=Path, help="text appended to the section")
    parser.add_argument("--command", default="benchmarks/peers/run_peers")
    args = parser.parse_args()

    workloads = set(args.workloads.split(","))
    version = subprocess.run([args.python, "-c", "import matplotlib; print(matplotlib.__version__)"],
                             capture_output=True, text=True).stdout.strip()
    medians = measure(args.plotara, args.python, args.rounds, workloads)
    lines = section(medians, args.rounds, args.command, version)
    print("\n".join(lines))
    if args.results:
        notes = args.notes.read_text() if args.notes and args.notes.exists() else ""
        write_section(args.results, lines, notes)
        print(f"\nwritten to {args.results}")


if __name__ == "__main__":
    main()
