#!/usr/bin/env python3
"""Measures the game's sound files and fails on anything a player would hear
as a fault.

    python3 tools/sounds/check_sounds.py [content/sounds]

One line per file: duration, channels, peak and RMS (from sox stats), the
K-weighted level against its class target, and for looped files the step at
the loop point.  Exits non-zero when a key has no file, a file is left over
that no key names, a file clips (peak at or above -1 dBFS), is off its level
class, starts or stops on a step, clicks at its loop point, or when the
folder grows past its size budget.
"""

import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import library  # noqa: E402

SIZE_BUDGET = 8 * 1024 * 1024
EDGE_LIMIT = 0.01          # a one-shot starts and ends within -40 dBFS
MUSIC_SECONDS = (60.0, 120.0)


def sox_stats(path):
    err = subprocess.run(["sox", path, "-n", "stats"], capture_output=True,
                         text=True, check=True).stderr
    out = {}
    for line in err.splitlines():
        # the first number is the overall value, per-channel ones follow
        if line.startswith("Pk lev dB"):
            out["peak"] = float(line.split()[3])
        elif line.startswith("RMS lev dB"):
            out["rms"] = float(line.split()[3])
    return out


def _lpc(x, order):
    """Linear-prediction coefficients by the autocorrelation method."""
    r = [sum(x[i] * x[i + k] for i in range(len(x) - k))
         for k in range(order + 1)]
    r[0] *= 1.0 + 1e-9
    r[0] += 1e-12
    a = [1.0] + [0.0] * order
    err = r[0]
    for i in range(1, order + 1):
        acc = r[i] + sum(a[j] * r[i - j] for j in range(1, i))
        k = -acc / err
        a = [a[j] + k * a[i - j] if 0 < j < i else a[j] for j in range(i)] + \
            [k] + a[i + 1:]
        err *= 1.0 - k * k
    return a


def _residual(x, a, start, end):
    order = len(a) - 1
    e = [sum(a[j] * x[i - j] for j in range(order + 1))
         for i in range(start, end)]
    return math.sqrt(sum(v * v for v in e) / len(e))


def seam(chans):
    """How well the start of the file continues its end.  A predictor is
    fitted to the last 50 ms; its error on the first 2 ms after the join
    is set against its error over the last 40 ms before it.  A step, gap
    or kink at the join makes the ratio large.  Also the change in level
    across the join (dB)."""
    worst_ratio = 0.0
    level_step = 0.0
    w = int(0.05 * library.SR)
    order = 24
    for c in chans:
        joined = c[-w:] + c[:w]
        a = _lpc(c[-w:], order)
        before = _residual(joined, a, w - int(0.04 * library.SR), w)
        after = _residual(joined, a, w, w + int(0.002 * library.SR))
        # silence at both ends joins cleanly: floor the reference at -90 dB
        worst_ratio = max(worst_ratio, after / max(before, 3e-5))
        m = int(0.1 * library.SR)
        tail = math.sqrt(sum(v * v for v in c[-m:]) / m)
        head = math.sqrt(sum(v * v for v in c[:m]) / m)
        if tail > 1e-3 and head > 1e-3:
            level_step = max(level_step, abs(20 * math.log10(tail / head)))
    return worst_ratio, level_step


def check(root):
    failures = []
    expected = {os.path.normpath(library.relative_path(k)) for k in
                library.all_keys()}
    present = set()
    total = 0
    for dirpath, _, files in os.walk(root):
        for f in files:
            rel = os.path.normpath(os.path.relpath(os.path.join(dirpath, f),
                                                   root))
            present.add(rel)
            total += os.path.getsize(os.path.join(dirpath, f))
    for extra in sorted(present - expected):
        failures.append("%s: no key names this file" % extra)

    print("%-18s %7s %2s %8s %8s %8s %7s %6s %s" % (
        "key", "seconds", "ch", "peak dB", "RMS dB", "level", "target",
        "kB", "notes"))
    for key in library.all_keys():
        rel = library.relative_path(key)
        path = os.path.join(root, rel)
        if not os.path.exists(path):
            failures.append("%s: missing %s" % (key, rel))
            print("%-18s missing" % key)
            continue
        rate, chans = library.decode(path)
        stats = sox_stats(path)
        seconds = len(chans[0]) / rate
        cls = library.CLASS_OF[key]
        mode, target = library.LEVELS[cls]
        level = library.loudness(chans, mode, rate)
        notes = []
        if rate != library.SR:
            failures.append("%s: rate %d" % (key, rate))
        if len(chans) != 1 and cls != "music":
            failures.append("%s: %d channels, sounds are mono" % (
                key, len(chans)))
        if stats["peak"] >= library.PEAK_LIMIT_DB:
            failures.append("%s: peak %.2f dBFS" % (key, stats["peak"]))
        if abs(level - target) > library.LEVEL_TOLERANCE_DB:
            failures.append("%s: level %.1f, its class wants %.1f" % (
                key, level, target))
        if cls == "music" and not (MUSIC_SECONDS[0] <= seconds
                                   <= MUSIC_SECONDS[1]):
            failures.append("%s: %.1f s long" % (key, seconds))
        if key in library.LOOPED:
            ratio, step = seam(chans)
            notes.append("seam %.1fx, %.1f dB" % (ratio, step))
            if ratio > 3.0 or step > 3.0:
                failures.append("%s: clicks or jumps at the loop point "
                                "(%.1fx the nearby steps, %.1f dB)" % (
                                    key, ratio, step))
        else:
            edge = max(max(abs(c[0]), abs(c[-1])) for c in chans)
            notes.append("edges %.4f" % edge)
            if edge > EDGE_LIMIT:
                failures.append("%s: starts or ends on a step (%.3f)" % (
                    key, edge))
        print("%-18s %7.2f %2d %8.2f %8.2f %8.1f %7.1f %6.1f %s" % (
            key, seconds, len(chans), stats["peak"], stats["rms"], level,
            target, os.path.getsize(path) / 1024.0, "; ".join(notes)))

    print("total %.2f MB in %d files" % (total / 1048576.0, len(present)))
    if total > SIZE_BUDGET:
        failures.append("the folder is %.1f MB, over its budget" % (
            total / 1048576.0))
    for f in failures:
        print("FAIL " + f)
    faulty = {f.split(":")[0] for f in failures}
    names = set(library.all_keys()) | faulty
    print("%d passed, %d failed" % (len(names - faulty), len(faulty)))
    return 1 if failures else 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "..", "content", "sounds")
    sys.exit(check(os.path.abspath(root)))


if __name__ == "__main__":
    main()
