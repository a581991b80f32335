"""Makes the screenshots that the README and the AppStream metadata show:
Tesserin on a private virtual screen with a tray host, its calendar window
open beside its tray menu, and its options dialog, on a fixed day. Each
picture is optimised with optipng when it is installed.

    python3 scripts/screenshots.py --program build/app/tesserin [--out docs/screenshots]
        [--portal build/tests/e2e/tesserin_appearance_portal] [--dpi 96] [--review DIR]

Without --portal it makes the light shots; with it, also the dark ones: the
stand-in portal runs on the screen's private session bus, asked for the dark
colour scheme, before Tesserin starts. --review DIR saves close-ups (the tray
icon, the calendar's grid, the menu, the dialog) for a look at the details."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e", "harness"))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from desktop import CheckFailed, Desktop  # noqa: E402
import tesserin  # noqa: E402

# The day the pictures show, a Monday morning.
DAY = "2026-12-14 09:15:00"
# A small screen, so that the pictures are of the program rather than of
# an empty desktop; at 96 pixels per inch, grown with the density.
SCREEN = (640, 400)
# The desktop behind the windows.
BACKDROP = {"light": "#5f7f9f", "dark": "#2b3038"}
PORTAL_NAME = "org.freedesktop.portal.Desktop"
# The calendar at the bottom left, clear of the tray menu at the bottom right.
SETTINGS = dict(tesserin.DEFAULTS, **tesserin.as_stored(Location=3))


def optimise(path):
    if shutil.which("optipng"):
        subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", path], check=True)


def start_portal(desk, portal):
    """Starts the stand-in portal on the screen's session bus, asked for the
    dark colour scheme, and waits until it owns its name."""
    desk.start_session_bus()
    desk._spawn([os.path.abspath(portal), "1"], log="portal")

    def owned():
        reply = desk.dbus_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus.NameHasOwner", "string:" + PORTAL_NAME)
        return "boolean true" in reply

    desk.wait_until(owned, 10, "the stand-in portal on the session bus", interval=0.1)


def shoot(args, scheme, work):
    """Makes the shots of one colour scheme; returns {name: path}."""
    scale = args.dpi / 96.0
    screen = (int(SCREEN[0] * scale), int(SCREEN[1] * scale))
    made = {}
    with Desktop("screenshots-" + scheme, artifacts=work, screen=screen) as desk:
        desk.merge_resources("Xft.dpi: %d\n" % args.dpi)
        desk._run(["xsetroot", "-solid", BACKDROP[scheme]])
        if scheme == "dark":
            start_portal(desk, args.portal)
        tesserin.write_settings(desk, SETTINGS)
        prog, icon = tesserin.start_docked(desk, args, faketime=DAY)
        if args.review:
            made["tray-icon"] = desk.screenshot("tray-icon", crop=icon.rect(margin=8), scale=8)

        # A click on the icon shows the calendar; the tray menu opens beside
        # it with the formats' submenu, today's date in each format.
        desk.click(icon.center)
        window = tesserin.wait_shown(desk)
        if args.review:
            made["calendar"] = desk.screenshot("calendar", crop=window.rect(margin=4), scale=4)
        desk.click(icon.center, "right")
        desk.wait_for_popup(tesserin.WM_CLASS)
        desk.key("Down", "Down", "Down", "Right")
        time.sleep(0.6)
        menus = [w for w in desk.shown_windows(tesserin.WM_CLASS) if desk.override_redirect(w)]
        left = min(w.x for w in menus)
        top = min(w.y for w in menus)
        right = max(w.x + w.width for w in menus)
        bottom = max(w.y + w.height for w in menus)
        # The bottom of the screen, from a little above the window and menus.
        above = max(0, min(top, window.y) - int(24 * scale))
        made["calendar-" + scheme] = desk.screenshot(
            "calendar-" + scheme, crop=(0, above, screen[0], screen[1] - above))
        if args.review:
            made["tray-menu"] = desk.screenshot(
                "tray-menu", crop=(left - 4, top - 4, right - left + 8, bottom - top + 8), scale=3)
        desk.key("Escape", "Escape")
        desk.wait_popup_closed(tesserin.WM_CLASS)

        # The options dialog alone: the calendar hidden by a click on the
        # icon, the dialog opened from the menu's "Options..." item.
        desk.click(icon.center)
        tesserin.wait_hidden(desk)
        desk.click(icon.center, "right")
        desk.wait_for_popup(tesserin.WM_CLASS)
        desk.key("Up", "Up", "Up", "Return")
        found = []

        def dialog_shown():
            found[:] = [w for w in desk.shown_windows(tesserin.WM_CLASS) if w.name == "Options"]
            return bool(found)

        desk.wait_until(dialog_shown, 5, "the options dialog")
        time.sleep(0.3)
        dialog = found[0]
        made["options-" + scheme] = desk.screenshot("options-" + scheme,
                                                    crop=dialog.rect(margin=16))
        if args.review:
            made["options"] = desk.screenshot("options", crop=dialog.rect(margin=4), scale=3)
        desk.key("Escape")
        desk.end_program(prog)
    return made


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots"))
    parser.add_argument("--portal", help="the stand-in portal: make the dark shots as well")
    parser.add_argument("--dpi", type=int, default=96)
    parser.add_argument("--review", help="a folder for close-ups of the details")
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)

    schemes = ["light"] + (["dark"] if args.portal else [])
    work = tempfile.mkdtemp(prefix="tesserin-screenshots-")
    try:
        for scheme in schemes:
            for name, path in shoot(args, scheme, work).items():
                if name.endswith("-" + scheme):
                    target = os.path.join(os.path.abspath(args.out), name + ".png")
                else:
                    target = os.path.join(os.path.abspath(args.review),
                                          "%s-%s-%d.png" % (name, scheme, args.dpi))
                os.makedirs(os.path.dirname(target), exist_ok=True)
                shutil.copyfile(path, target)
                if name.endswith("-" + scheme):
                    optimise(target)
                print(target)
    except CheckFailed as failure:
        print("screenshots: %s (logs in %s)" % (failure, work), file=sys.stderr)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
