#!/usr/bin/env bash
# Installs what is missing, builds Tesserin, the floor programs and the
# formatter benchmark (RelWithDebInfo), and runs every benchmark: it prints
# one table and writes it as JSON to <build>/bench/report.json.
#
#   bash scripts/bench.sh            # the full report (about 5 minutes)
#   bash scripts/bench.sh --quick    # a smoke run (under a minute)
#
# TESSERIN_PROFILERS=1 also installs perf, valgrind and heaptrack, to look
# into a figure that is over its budget.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
if [ "${TESSERIN_PROFILERS:-0}" = 1 ]; then
  missing=()
  for p in linux-perf valgrind heaptrack strace; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >/dev/null
  fi
fi

build=${TESSERIN_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target tesserin tray_floor format_bench tick_bench \
  type_receiver date_floor
exec python3 -B bench/report.py --build "$build" "$@"
