#!/usr/bin/env bash
# Runs the libFuzzer targets of fuzz/ from the sanitizer build tree
# (build-asan, made by scripts/sanitize-build.sh), each for SECONDS (default
# 20), one after the other, and prints each one's executions and coverage.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. bash scripts/fuzz.sh 600 hivetext
#
# Targets: format, hivetext, hivefile. What a target learns is kept in
# build-asan/fuzz/corpus/<target> and used again by the next run; an input
# that fails is saved in build-asan/fuzz/crashes/ and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(format hivetext hivefile)
build=${TESSERIN_ASAN_BUILD_DIR:-build-asan}

bash scripts/sanitize-build.sh "$build" fuzz_format fuzz_hivetext fuzz_hivefile

# The file layer flushes every write; on a tmpfs that costs nothing.
tmp=/dev/shm
[ -d "$tmp" ] && [ -w "$tmp" ] || tmp=${TMPDIR:-/tmp}

status=0
for target in "${targets[@]}"; do
  case $target in
    format) seeds=fuzz/corpus/format dict=fuzz/format.dict max_len=4096 ;;
    hivetext | hivefile) seeds=fuzz/corpus/hive dict=fuzz/hive.dict max_len=65536 ;;
    *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
  esac
  corpus=$build/fuzz/corpus/$target
  crashes=$build/fuzz/crashes
  log=$build/fuzz/$target.log
  mkdir -p "$corpus" "$crashes"
  # Every input must end within 10 s and 2 GB, with a result or an error.
  if ! TMPDIR=$tmp ASAN_OPTIONS=detect_leaks=1 \
      "$build/fuzz/fuzz_$target" "$corpus" "$seeds" -dict="$dict" -max_len="$max_len" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$crashes/$target-" >"$log" 2>&1; then
    echo "fuzz_$target FAILED; see $log and $crashes" >&2
    tail -n 30 "$log" >&2
    status=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]*' <<<"$last" || true)
  ft=$(grep -o 'ft: [0-9]*' <<<"$last" || true)
  units=$(ls "$corpus" | wc -l)
  echo "fuzz_$target: $runs executions in ${seconds} s, ${cov:-cov: ?} edges, ${ft:-ft: ?} features, $units inputs in the corpus"
done
exit $status
