#!/usr/bin/env python3
"""The runner's command line: help, frames, a data folder, and a clear error with code 2 for a bad option."""
import subprocess
import sys
import tempfile

binary = sys.argv[1]
failures = []


def run(*args):
    return subprocess.run([binary, *args], capture_output=True, text=True, timeout=60)


def expect(name, ok, result):
    if not ok:
        failures.append(f"{name}: exit {result.returncode}\nstdout: {result.stdout}\nstderr: {result.stderr}")


r = run("--help")
expect("--help", r.returncode == 0 and "--frames" in r.stdout and "--data-dir" in r.stdout, r)

with tempfile.TemporaryDirectory() as data:
    r = run("--frames", "120", "--data-dir", data)
    expect("--frames 120", r.returncode == 0 and "120 frames" in r.stdout and "2.000 s" in r.stdout, r)

for bad in (["--bogus"], ["--frames", "many"], ["--frames", "-1"], ["stray"]):
    r = run(*bad)
    expect(" ".join(bad), r.returncode == 2 and "brovan:" in r.stderr and "--help" in r.stderr, r)

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
