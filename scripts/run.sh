#!/usr/bin/env bash
# Installs what is missing, builds Tesserin and starts it on the desktop.
#
# Where there is no display, it says so and shows Tesserin at work on a
# private virtual screen with a tray host instead: it opens the calendar,
# copies today's date, prints the copied text, saves screenshots of the tray
# icon, the calendar window, the tray menu and the options dialog into a
# folder it names, and ends everything it started.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=${TESSERIN_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target tesserin

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Starting Tesserin: its icon is in the notification area; Exit is in its menu."
  exec "$build/app/tesserin" "$@"
fi

echo "No display here: showing Tesserin on a private virtual screen with a tray host."
exec python3 -B scripts/demo.py --program "$build/app/tesserin" \
  --shots "${TESSERIN_DEMO_DIR:-$build/demo}"
