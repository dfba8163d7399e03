#!/usr/bin/env python3
"""Runs one benchmark program of two builds in alternation and prints the
median of each figure over the rounds with the ratio of the two.

    compare_builds.py BASELINE_BUILD NEW_BUILD PROGRAM [--rounds N] [WORKLOAD...]

Each build folder holds benchmarks/PROGRAM and the qml/ folder of its own
module. Every workload runs in a fresh process per build and round; the order
of the two builds swaps from round to round. Run it inside one Xvfb with
Mesa's software OpenGL (QSG_RHI_BACKEND=opengl, QSG_RENDER_LOOP=basic,
LIBGL_ALWAYS_SOFTWARE=1). A ratio above 1 means the new build is faster.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys

LINE = re.compile(r"^(.*?)\s+([0-9.]+) ms$")
# bench_peers' form: RESULT <name> <value>.
RESULT = re.compile(r"^RESULT (\S+) ([0-9.]+)$")


def run(build, program, workload):
    env = dict(os.environ)
    env["QML_IMPORT_PATH"] = os.path.join(build, "qml")
    # The build's own library first (a program's run path may name another).
    env["LD_LIBRARY_PATH"] = os.path.join(build, "lib")
    out = subprocess.run([os.path.join(build, "benchmarks", program), workload],
                         env=env, capture_output=True, text=True, check=True).stdout
    figures = {}
    for line in out.splitlines():
        match = LINE.match(line.strip())
        if match:
            figures[match.group(1)] = float(match.group(2))
            continue
        # Names of RESULT lines repeat from workload to workload.
        match = RESULT.match(line.strip())
        if match:
            figures[f"{workload} {match.group(1)}"] = float(match.group(2))
    return figures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("baseline")
    parser.add_argument("new")
    parser.add_argument("program")
    parser.add_argument("workloads", nargs="*", default=["scatter", "line", "theme"])
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_intermixed_args()

    samples = {}
    order = []
    for round_ in range(args.rounds):
        for workload in args.workloads:
            builds = [("baseline", args.baseline), ("new", args.new)]
            if round_ % 2:
                builds.reverse()
            for side, build in builds:
                for name, value in run(build, args.program, workload).items():
                    if name not in samples:
                        samples[name] = {"baseline": [], "new": []}
                        order.append(name)
                    samples[name][side].append(value)
        print(f"round {round_ + 1} of {args.rounds} done", file=sys.stderr)

    print(f"| Figure (median of {args.rounds} rounds) | baseline ms | new ms | baseline / new |")
    print("|---|---:|---:|---:|")
    for name in order:
        base = statistics.median(samples[name]["baseline"])
        new = statistics.median(samples[name]["new"])
        ratio = base / new if new > 0 else float("inf")
        print(f"| {name} | {base:.3f} | {new:.3f} | {ratio:.2f}x |")


if __name__ == "__main__":
    main()
