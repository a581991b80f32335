#!/usr/bin/env bash
# Installs what is missing, builds Tesserin and its tests, and runs every test
# (unit tests on Qt's offscreen platform, end-to-end tests on private Xvfb
# displays); then the same tests again in the sanitizer build (build-asan:
# clang with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer),
# and each fuzz target briefly (TESSERIN_FUZZ_SECONDS each, default 20).
# Extra arguments go to both ctest runs. TESSERIN_SANITIZE=0 skips the
# sanitizer build and the fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=${TESSERIN_BUILD_DIR:-build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"

[ "${TESSERIN_SANITIZE:-1}" != 0 ] || exit 0
asan=${TESSERIN_ASAN_BUILD_DIR:-build-asan}
bash scripts/sanitize-build.sh "$asan"
(
  source scripts/sanitizer-env.sh
  ctest --test-dir "$asan" --output-on-failure -j "$(nproc)" "$@"
)
bash scripts/fuzz.sh "${TESSERIN_FUZZ_SECONDS:-20}"
