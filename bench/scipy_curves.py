#!/usr/bin/python3
"""Times SciPy on the work of the AllCurves benchmark.

Reads what bench/korvel_curve_sections prints (the columns' angles and each
curve's sections and levels), evaluates every curve with sosfreqz at the same
angles in the program's units, checks the levels against the program's, and
prints the median time of the 60 curves over 50 runs in microseconds; with
--program-us, the program's own time for the same work and the ratio:

    korvel_curve_sections | bench/scipy_curves.py [--program-us US]
"""
import argparse
import math
import statistics
import sys
import time

import numpy as np
from scipy import signal

# 40 / ln 101 per neper: the processor's display units.
UNITS_PER_NEPER = 40.0 / math.log(101.0)


def read_curves(lines):
    angles = {}
    curves = []
    for line in lines:
        words = line.split()
        if not words:
            continue
        if words[0].endswith("-angles"):
            angles[words[0][: -len("-angles")]] = np.array(words[1:], dtype=float)
        elif words[0] == "curve":
            curves.append({"kind": words[2], "sections": [], "levels": None})
        elif words[0] == "section":
            b0, b1, b2, a0, a1, a2 = (float(w) for w in words[1:])
            # sosfreqz takes each section divided by its a0.
            curves[-1]["sections"].append([b0 / a0, b1 / a0, b2 / a0, 1.0, a1 / a0, a2 / a0])
        elif words[0] == "levels":
            curves[-1]["levels"] = np.array(words[1:], dtype=float)
    for curve in curves:
        curve["sos"] = np.array(curve["sections"], dtype=float).reshape(-1, 6)
    return angles, curves


def all_levels(angles, curves):
    result = []
    for curve in curves:
        w = angles[curve["kind"]]
        if len(curve["sos"]) == 0:
            result.append(np.zeros_like(w))
            continue
        _, h = signal.sosfreqz(curve["sos"], worN=w)
        result.append(UNITS_PER_NEPER * np.log(np.abs(h)))
    return result


def main():
    options = argparse.ArgumentParser()
    options.add_argument("--program-us", type=float)
    program_us = options.parse_args().program_us
    angles, curves = read_curves(sys.stdin)
    sections = sum(len(c["sos"]) for c in curves)
    worst = max(
        float(np.max(np.abs(levels - curve["levels"])))
        for levels, curve in zip(all_levels(angles, curves), curves)
    )
    times = []
    for _ in range(50):
        start = time.perf_counter()
        all_levels(angles, curves)
        times.append((time.perf_counter() - start) * 1e6)
    scipy_us = statistics.median(times)
    print(
        f"all curves ({len(curves)} curves, {sections} sections, {len(angles['filter'])} columns): "
        f"SciPy {scipy_us:.0f} us, largest difference from the program {worst:.1e} dB",
        end="",
    )
    if program_us:
        print(f"; korvel {program_us:.0f} us ({scipy_us / program_us:.1f}x faster; goal >= 10x)")
    else:
        print()


if __name__ == "__main__":
    main()
