#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the local game server need, and only those missing.
# Safe to run again: it does nothing once everything is there. Runs as root, or through sudo otherwise.
set -euo pipefail

packages=(
  # toolchain
  g++ make cmake ninja-build python3
  # sanitizer and fuzz builds (lld links them), and the formatter (Tools/check-format.sh)
  clang-14 libclang-rt-14-dev lld-14 clang-format-14
  # libraries
  zlib1g-dev libssl-dev openssl nlohmann-json3-dev libcurl4-openssl-dev libglm-dev libtbb-dev libcli11-dev
  # the runner's page on loopback (brovan --view), and the headless browser of its test
  libcpp-httplib-dev chromium-headless-shell
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # test-only: an independent 256-bit-block Rijndael, the oracle of the crypto tests (never linked into the game)
  libmcrypt-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing packages (${missing[*]}) and neither root nor sudo to install them" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
