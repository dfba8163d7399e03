"""matplotlib (Agg) side of the comparison: the workloads of bench_peers,
one per process, on a 1280x720 canvas (12.8 x 7.2 inches at 100 dpi) with
one axes, nothing antialiased, lines one pixel wide. A frame is "update the
data, render, copy the pixels into memory" (canvas.draw and a copy of the
RGBA buffer). Data: x = i, y = sin(i * 0.001) * 100 + (i % 7).

    python3 peer_matplotlib.py <workload>

Workloads and output as for bench_peers: "RESULT <name> <value>" lines.
"""

import resource
import statistics
import sys
import time

import matplotlib

matplotlib.use("Agg")
matplotlib.rcParams.update({
    "lines.antialiased": False,
    "patch.antialiased": False,
    "text.antialiased": False,
})

import numpy as np  # noqa: E402
from matplotlib.backends.backend_agg import FigureCanvasAgg  # noqa: E402
from matplotlib.figure import Figure  # noqa: E402

DPI = 100
# One pixel in points, the unit of line widths and marker sizes.
PIXEL = 72.0 / DPI
NEXT_FRAMES = 21


def result(name, value):
    print(f"RESULT {name} {value:.3f}", flush=True)


def signal(start, count, offset=0.0):
    i = np.arange(start, start + count, dtype=np.float64)
    return i, np.sin(i * 0.001) * 100 + np.mod(i, 7) + offset


class Scene:
    """A 1280x720 canvas with one axes over the given ranges, drawn once."""

    def __init__(self, x_max, y_min=-110, y_max=110):
        self.figure = Figure(figsize=(12.8, 7.2), dpi=DPI)
        self.canvas = FigureCanvasAgg(self.figure)
        self.axes = self.figure.add_subplot()
        self.axes.set_xlim(0, x_max)
        self.axes.set_ylim(y_min, y_max)
        self.axes.set_autoscale_on(False)
        self.frame()

    def frame(self):
        self.canvas.draw()
        pixels = np.array(self.canvas.buffer_rgba(), copy=True)
        if pixels.shape[:2] != (720, 1280):
            raise SystemExit(f"unexpected frame size {pixels.shape}")


def elapsed_ms(start):
    return (time.perf_counter() - start) * 1e3


def next_frames(scene, change):
    # One warm-up frame, then the median of the timed ones.
    change(0)
    scene.frame()
    times = []
    for frame in range(1, NEXT_FRAMES + 1):
        start = time.perf_counter()
        change(frame)
        scene.frame()
        times.append(elapsed_ms(start))
    return statistics.median(times)


def line_workload(count=1_000_000):
    scene = Scene(count)
    x, y = signal(0, count)
    _, shifted = signal(0, count, 5)
    start = time.perf_counter()
    (line,) = scene.axes.plot(x, y, linewidth=PIXEL, antialiased=False)
    scene.frame()
    result("first_ms", elapsed_ms(start))
    result("next_ms", next_frames(scene, lambda f: line.set_ydata(shifted if f % 2 else y)))


def stream_workload():
    window, step, frames = 100_000, 1_000, 300
    scene = Scene(window)
    x, y = signal(0, window + frames * step)
    (line,) = scene.axes.plot(x[:window], y[:window], linewidth=PIXEL, antialiased=False)
    scene.frame()
    start = time.perf_counter()
    for frame in range(1, frames + 1):
        first = frame * step
        line.set_data(x[first:first + window], y[first:first + window])
        scene.axes.set_xlim(first, first + window)
        scene.frame()
    result("frame_ms", elapsed_ms(start) / frames)


def scatter_workload():
    count = 100_000
    scene = Scene(count)
    x, y = signal(0, count)
    _, shifted = signal(0, count, 5)
    points = np.column_stack((x, y))
    moved = np.column_stack((x, shifted))
    start = time.perf_counter()
    # Filled circles 4 pixels across, without an edge.
    dots = scene.axes.scatter(x, y, s=(4 * PIXEL) ** 2, marker="o", linewidths=0,
                              antialiased=False)
    scene.frame()
    result("first_ms", elapsed_ms(start))
    result("next_ms", next_frames(scene, lambda f: dots.set_offsets(moved if f % 2 else points)))


def bars_workload():
    sets, categories = 10, 1000
    scene = Scene(categories, 0, 1200)
    i = np.arange(sets * categories, dtype=np.float64)
    values = (np.sin(i * 0.001) * 100 + np.mod(i, 7)).reshape(sets, categories)
    positions = np.arange(categories)
    start = time.perf_counter()
    bottom = np.zeros(categories)
    for row in values:
        scene.axes.bar(positions, row, bottom=bottom, width=0.8, antialiased=False)
        bottom = bottom + row
    scene.frame()
    result("first_ms", elapsed_ms(start))


def empty_workload():
    scene = Scene(100_000)
    result("frame_ms", next_frames(scene, lambda f: None))


WORKLOADS = {
    "line": line_workload,
    "line100k": lambda: line_workload(100_000),
    "stream": stream_workload,
    "scatter": scatter_workload,
    "bars": bars_workload,
    "empty-axes": empty_workload,
}


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in WORKLOADS:
        raise SystemExit("usage: peer_matplotlib.py " + "|".join(WORKLOADS))
    WORKLOADS[sys.argv[1]]()
    result("peak_mib", resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024.0)


if __name__ == "__main__":
    main()
