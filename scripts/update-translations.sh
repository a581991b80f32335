#!/usr/bin/env bash
# Brings the translation files up to date with the sources: a new text is
# added as unfinished, a text gone from the sources is dropped. With no
# arguments, every translations/tesserin_*.ts; otherwise the .ts files named
# (the translation check passes copies). Needs lupdate (qt6-l10n-tools).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Qt 6's own first: /usr/bin/lupdate, where there is one, is qtchooser's,
# which runs Qt 5's (qdbus-qt5, for the Plasma checks, brings it in).
qt6_lupdate=/usr/lib/qt6/bin/lupdate
if [ -x "$qt6_lupdate" ]; then
  lupdate="${LUPDATE:-$qt6_lupdate}"
else
  lupdate="${LUPDATE:-$(command -v lupdate || echo "$qt6_lupdate")}"
fi
if [ $# -eq 0 ]; then
  set -- "$root"/translations/tesserin_*.ts
fi
cd "$root"
for ts in "$@"; do
  name="$(basename "$ts" .ts)"
  "$lupdate" -silent -locations none -no-obsolete -I . -source-language en \
    -target-language "${name#tesserin_}" app platform tray calendar config -ts "$ts"
done
