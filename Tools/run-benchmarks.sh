#!/usr/bin/env bash
# Runs every benchmark executable of a build folder.
set -euo pipefail
build=${1:-build/default}
found=0
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
[ "$found" = 1 ] || echo "no benchmarks built in $build/bench"
