#!/usr/bin/env python3
"""The walk demo: frames of the map with the units on it, the same run for the same seed, clear errors."""
import subprocess
import sys

binary = sys.argv[1]
failures = []


def run(*args):
    return subprocess.run([binary, *args], capture_output=True, text=True, timeout=60)


def expect(name, ok, result):
    if not ok:
        failures.append(f"{name}: exit {result.returncode}\nstdout: {result.stdout}\nstderr: {result.stderr}")


r = run("--help")
expect("--help", r.returncode == 0 and "--units" in r.stdout and "--map" in r.stdout, r)

r = run("--units", "5", "--frames", "600", "--every", "300", "--seed", "7")
frames = [line for line in r.stdout.splitlines() if line.startswith("frame ")]
summary = r.stdout.strip().splitlines()[-1] if r.stdout.strip() else ""
expect("two frames", r.returncode == 0 and len(frames) == 2 and frames[0].startswith("frame 300, 5.00 s"), r)
expect("units drawn", all(g in r.stdout for g in "01234"), r)
arrivals = int(summary.split(",")[2].split()[0]) if summary.startswith("walkdemo: 5 units") else -1
expect("units arrive", arrivals > 0, r)
again = run("--units", "5", "--frames", "600", "--every", "300", "--seed", "7")
expect("same seed, same run", again.stdout == r.stdout, again)

r = run("--map", "PathFinding/Nowhere", "--frames", "1")
expect("missing map", r.returncode == 1 and "no walkable grid" in r.stderr, r)

for bad in (["--units", "-1"], ["--frames", "many"], ["--bogus"]):
    r = run(*bad)
    expect(" ".join(bad), r.returncode == 2 and "walkdemo:" in r.stderr, r)

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
