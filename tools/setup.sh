#!/usr/bin/env bash
# Installs what building and testing the game needs on Debian 12, skipping what is there, and
# Google Benchmark for the release preset's benchmark program, which CI does not build.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libicu-dev nlohmann-json3-dev libfmt-dev libgtest-dev libgmock-dev
          libbenchmark-dev valgrind clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
