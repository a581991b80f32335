#!/usr/bin/env bash
# Configures and builds the sanitizer tree: clang with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, and the fuzz targets.
#
#   bash scripts/sanitize-build.sh [BUILD_DIR [TARGET...]]    (default build-asan, all)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
shift || true
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DTESSERIN_SANITIZE=ON -DTESSERIN_FUZZ=ON -DTESSERIN_BENCH=OFF >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
