#!/usr/bin/env bash
# Installs, from Debian's packages, whatever building, running or testing
# Tesserin needs and this machine lacks. Needs root (or sudo) only when
# something is missing.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  qt6-base-dev libgl-dev
  # the clipboard: X11 selections through libxcb, and the Wayland
  # data-control protocol (the client library's headers and wayland-scanner)
  libxcb1-dev libwayland-dev libwayland-bin
  # typing (tesserin --type): XTEST and the keyboard mapping on X11, and the
  # keymaps of xkbcommon
  libx11-dev libxtst-dev libxkbcommon-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  # the translations: lrelease and lupdate, Qt's own texts (message box
  # buttons) in the same languages, and the Japanese and Chinese glyphs
  qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk
  # the end-to-end harness: a private X display, a tray host, real input,
  # the clipboard, screenshots, a shifted clock, and the harness language
  xvfb x11-utils trayer xdotool xclip imagemagick faketime
  # sets the X resource of the screen density (xrdb) for the 120-ppi checks,
  # and the screen's backdrop (xsetroot) in the screenshots
  x11-xserver-utils
  # makes the screenshots in docs/screenshots small (scripts/screenshots.py)
  optipng
  # traces the registry helper's file-system calls in the durability check
  strace python3
  # a private session bus with a StatusNotifierWatcher stand-in
  dbus-daemon dbus-bin
  # installing and packaging: the validators of desktop entries and AppStream
  # metadata, what cpack -G DEB uses to find the package's dependencies, and
  # groff, which reads the manual page as man does
  desktop-file-utils appstream dpkg-dev binutils groff-base
  # a headless Wayland display, and Qt's Wayland platform, for the check that
  # Tesserin starts on XWayland in a Wayland session
  weston qt6-wayland
  # the checks on real desktops: xfce (xfwm4, xfce4-panel's notification
  # area, a second window to hold the focus, gdbus to read menus), and
  # headless sway with XWayland and waybar's tray, driven by a virtual
  # pointer built from libwayland (listed above), wtype, wl-clipboard and
  # grim
  xfwm4 xfce4-panel x11-utils libglib2.0-bin
  sway xwayland waybar wtype wl-clipboard grim
  # GNOME and Plasma for the checks on those desktops: gnome-shell and its
  # AppIndicator extension (the StatusNotifierItem and XEmbed host GNOME
  # users add), and Plasma's shell, panel and both KWins; qdbus-qt5 is what
  # Plasma's session scripts call, qtwayland5 lets plasmashell (Qt 5) run on
  # Wayland
  gnome-shell gnome-shell-extension-appindicator
  plasma-desktop plasma-workspace kwin-x11 kwin-wayland qdbus-qt5 qtwayland5
  # the sanitizer build and the fuzz targets: clang with its sanitizer and
  # libFuzzer run-times
  clang-14 libclang-rt-14-dev
  # the layout check of the sources (.clang-format)
  clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
