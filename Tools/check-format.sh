#!/usr/bin/env bash
# Checks that every tracked .h and .cpp file is laid out as .clang-format says: lists those that are not and
# exits 1. With --fix, formats them in place instead and lists what it changed.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
case "${1:-}" in
  "") ;;
  --fix) fix=1 ;;
  *) echo "usage: Tools/check-format.sh [--fix]" >&2; exit 2 ;;
esac

format=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$format" >/dev/null 2>&1; then
  echo "check-format: $format is not installed (Tools/install-deps.sh installs it)" >&2
  exit 2
fi
jobs=$(nproc 2>/dev/null || echo 4)
[ "$jobs" -gt 4 ] && jobs=4

# The files whose formatted text differs from what is on disk, one per line.
differing() {
  git ls-files -z '*.h' '*.cpp' |
    xargs -0 -r -n 40 -P "$jobs" sh -c 'for f; do "$0" --style=file "$f" | cmp -s - "$f" || echo "$f"; done' "$format" |
    LC_ALL=C sort
}

mapfile -t files < <(differing)
if [ ${#files[@]} -eq 0 ]; then
  exit 0
fi
if [ "$fix" -eq 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 40 -P "$jobs" "$format" --style=file -i
  printf 'check-format: formatted %s\n' "${files[@]}"
  exit 0
fi
printf '%s\n' "${files[@]}"
echo "check-format: ${#files[@]} files differ from .clang-format; Tools/check-format.sh --fix formats them" >&2
exit 1
