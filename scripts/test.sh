#!/usr/bin/env bash
# Installs what is missing, builds Tesserin and its tests, and runs every test
# (unit tests on Qt's offscreen platform, end-to-end tests on private Xvfb
# displays).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=${TESSERIN_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
