"""Shows Tesserin at work on a private virtual screen, for a machine with no
display: the tray icon docked in a tray host, the calendar window opened by a
click, today's date copied by a double-click, the tray menu and the options
dialog, each saved as a screenshot. Everything it starts ends with it."""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                "tests", "e2e", "harness"))
from desktop import Desktop  # noqa: E402

WM_CLASS = "Tesserin"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--shots", required=True)
    args = parser.parse_args()
    shots = os.path.abspath(args.shots)

    with Desktop("demo", artifacts=shots) as desk:
        program = desk.start_program([os.path.abspath(args.program)])
        icon = desk.find_docked_icon(WM_CLASS, timeout=10)
        desk.screenshot("1-tray-icon", crop=icon.rect(margin=24), scale=4)

        # A click on the icon shows the calendar window.
        desk.click(icon.center)
        window = desk.wait_until_window("Tesserin")
        desk.screenshot("2-calendar-window", crop=window.rect(margin=12), scale=2)

        # A double-click copies now in the chosen format ("c" on a first run).
        desk.click(icon.center, "double")
        copied = desk.wait_for_clipboard()
        print("Copied to the clipboard: %s" % copied)

        # The tray menu, with today in the five fixed formats.
        desk.click(icon.center, "right")
        menu = desk.wait_for_popup(WM_CLASS)
        desk.key("Down", "Down", "Down", "Right")
        time.sleep(0.4)
        x, y = menu.x, menu.y
        desk.screenshot("3-tray-menu", crop=(x - 260, y - 10, menu.width + 280,
                                             menu.height + 60))
        desk.key("Escape", "Escape")
        desk.wait_popup_closed(WM_CLASS)

        # The options dialog, from the menu's "Options..." item.
        desk.click(icon.center, "right")
        desk.wait_for_popup(WM_CLASS)
        desk.key("Up", "Up", "Up", "Return")
        dialog = desk.wait_until_window("Options")
        desk.screenshot("4-options-dialog", crop=dialog.rect(margin=12), scale=2)
        desk.key("Escape")

        desk.end_program(program)
        shots = desk.artifacts
    print("Screenshots are in %s" % shots)


def _install_helpers():
    def wait_until_window(desk, name, timeout=5.0):
        found = []

        def shown():
            found[:] = [w for w in desk.shown_windows(WM_CLASS) if w.name == name]
            return bool(found)

        desk.wait_until(shown, timeout, "the %s window" % name)
        return found[0]

    def wait_for_clipboard(desk, timeout=5.0):
        text = []

        def copied():
            value = desk.read_clipboard()
            if value:
                text[:] = [value]
            return bool(value)

        desk.wait_until(copied, timeout, "a text on the clipboard")
        return text[0]

    Desktop.wait_until_window = wait_until_window
    Desktop.wait_for_clipboard = wait_for_clipboard


if __name__ == "__main__":
    _install_helpers()
    main()
