"""Driving Tesserin itself on a harness desktop: what every check script of
the real program shares (starting it, finding its main window, reading what
a command copied)."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "harness"))
from desktop import CheckFailed  # noqa: E402

WM_CLASS = "Tesserin"
MORNING = "2024-03-05 09:15:00"          # a Tuesday
# The C locale: every copied text is known in advance.
ENV = {"LANG": "C", "LC_ALL": "C", "LANGUAGE": ""}


def require(condition, message):
    if not condition:
        raise CheckFailed(message)


def start(desk, args, faketime=MORNING, log=None, env=None):
    """Starts Tesserin (in the C locale, at the given fake time or the real
    one for None) and returns the program."""
    return desk.start_program([args.program], env=dict(ENV, **(env or {})), faketime=faketime,
                              log=log)


def start_docked(desk, args, faketime=MORNING, log=None, env=None):
    """Starts Tesserin and waits until its icon is docked; returns both."""
    prog = start(desk, args, faketime=faketime, log=log, env=env)
    # A start beside a busy suite (builds, packaging) may take seconds to dock.
    return prog, desk.find_docked_icon(WM_CLASS, timeout=15)


def main_window(desk):
    """The main window while it is mapped (it is not while parked)."""
    for window in desk.shown_windows(WM_CLASS):
        if window.name == "Tesserin" and not desk.override_redirect(window):
            return window
    return None


def on_screen(window):
    return window is not None and window.x >= 0 and window.y >= 0


def wait_shown(desk, timeout=5):
    found = []

    def shown():
        found[:] = [main_window(desk)]
        return on_screen(found[0])

    desk.wait_until(shown, timeout, "the main window to show on the screen")
    return found[0]


def wait_hidden(desk, timeout=5):
    desk.wait_until(lambda: not on_screen(main_window(desk)), timeout, "the main window to hide")


_sentinels = [0]


def copied(desk, action, timeout=5):
    """Runs the action and returns the text it put on the clipboard. A
    sentinel goes there first, so that a copy of the same text as the last
    one is still seen to happen, and no copy at all fails."""
    _sentinels[0] += 1
    sentinel = "nothing copied yet %d" % _sentinels[0]
    desk.set_clipboard(sentinel)
    action()
    got = []

    def changed():
        got[:] = [desk.read_clipboard()]
        return got[0] is not None and got[0] != sentinel

    desk.wait_until(changed, timeout, "a copy to the clipboard", interval=0.1)
    return got[0]


def wait_exit(program, timeout, what):
    """The program's exit status, once it has ended within the timeout."""
    try:
        return program.wait(timeout)
    except subprocess.TimeoutExpired:
        raise CheckFailed("%s still runs after %.1fs" % (what, timeout))


def tesserin_icons(desk):
    """Tesserin's icons docked and shown in the XEmbed tray."""
    return [w for w in desk.docked_icons(WM_CLASS) if w.width > 1 and desk.viewable(w)]
