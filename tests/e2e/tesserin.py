"""Driving Tesserin itself on a harness desktop: what every check script of
the real program shares (starting it, finding its main window, reading what
a command copied, its settings file and its icon's picture)."""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "harness"))
from desktop import CheckFailed  # noqa: E402

WM_CLASS = "Tesserin"

# The settings as the program stores them: the hive file (in
# $XDG_CONFIG_HOME/Tesserin/registry), its first line, and the program's key
# and values as the program declares them (app/Settings.def, which the
# program is built from: read here rather than spelled again).
HIVE = "HKEY_LOCAL_MACHINE.reg"
HEADER = "Windows Registry Editor Version 5.00"
DECLARATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                            "app", "Settings.def")


def _declarations(path):
    """The key's parts and each value's (field, kind, name, default) in the
    declared order; fails on any line it cannot read."""
    key, values = None, []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("//"):
                continue
            match = re.fullmatch(r'SETTINGS_KEY\("([^"]*)", "([^"]*)", "([^"]*)"\)', line)
            if match:
                key = match.groups()
                continue
            match = re.fullmatch(
                r'STORED\((\w+),\s*(\w+),\s*"([^"]*)",\s*("[^"]*"|-?\d+),.*\)', line)
            if not match:
                raise ValueError("%s:%d: not a declaration: %r" % (path, number, line))
            field, kind, name, default = match.groups()
            values.append((field, kind, name,
                           default[1:-1] if default.startswith('"') else int(default)))
    if key is None:
        raise ValueError("%s declares no key" % path)
    return key, values


_KEY_PARTS, _VALUES = _declarations(DECLARATIONS)
KEY = "HKEY_LOCAL_MACHINE\\SOFTWARE\\" + "\\".join(_KEY_PARTS)
# Each value's name by its field in the program's state: NAMES["WeekNumbers"]
# is "Week Numbers".
NAMES = {field: name for field, _, name, _ in _VALUES}
_KINDS = {field: kind for field, kind, _, _ in _VALUES}


def stored_text(field, value):
    """A value as the hive file writes it: a text quoted, a number as a dword."""
    if _KINDS[field] == "Text":
        return '"%s"' % value.replace("\\", "\\\\").replace('"', '\\"')
    return "dword:%08x" % (value & 0xFFFFFFFF)


def named(**values):
    """Values given by their fields, by their stored names:
    named(WeekNumbers=1) is {"Week Numbers": 1}."""
    return {NAMES[field]: value for field, value in values.items()}


def as_stored(**values):
    """Values given by their fields, by their stored names and as the hive
    file writes them: as_stored(DateFormat=3) is {"Date Format": "dword:00000003"}."""
    return {NAMES[field]: stored_text(field, value) for field, value in values.items()}


# The values a run that started with nothing stored writes at exit (with a
# placement chosen: "Location", the bottom right corner).
DEFAULTS = {name: stored_text(field, default) for field, _, name, default in _VALUES}
# What a first run stores at exit: the defaults, with no placement, which is
# stored only once a place is chosen (until then the window opens in the
# corner nearest the panel, worked out at each start).
FIRST_EXIT = {name: stored_text(field, default)
              for field, kind, name, default in _VALUES if kind != "Placement"}
# The same as values: the texts unquoted, the numbers as numbers.
FIRST_EXIT_VALUES = {name: default
                     for field, kind, name, default in _VALUES if kind != "Placement"}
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


# --- the settings file -----------------------------------------------------------------

def registry_folder(desk):
    return os.path.join(desk.env()["XDG_CONFIG_HOME"], "Tesserin", "registry")


def hive_path(desk):
    return os.path.join(registry_folder(desk), HIVE)


def read_settings(path):
    """The values of the program's key in a hive file, as written (e.g.
    "dword:00000004"); fails the check when the file is not a whole hive."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    lines = text.replace("\r\n", "\n").split("\n")
    require(lines[0] == HEADER, "the settings file does not begin with the header: %r" % text[:80])
    require(text.endswith("\n"), "the settings file is cut short: %r" % text[-80:])
    values, section = {}, None
    for line in lines[1:]:
        if line.startswith("["):
            require(line.endswith("]"), "a cut section line: %r" % line)
            section = line[1:-1]
        elif line and section == KEY:
            match = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', line)
            require(match is not None, "a broken value line: %r" % line)
            values[match.group(1)] = match.group(2)
    return values


def hive_text(values):
    """A hive file holding the program's key with these values."""
    return (HEADER + "\n\n[" + KEY + "]\n"
            + "".join('"%s"=%s\n' % item for item in values.items()))


def write_settings(desk, values):
    """Writes the program's key with these values as the settings file."""
    folder = registry_folder(desk)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, HIVE), "w", encoding="utf-8") as f:
        f.write(hive_text(values))


# --- pictures ----------------------------------------------------------------------------

def pixels(desk, name, rect):
    """Saves a screenshot of the rectangle and returns its pixels (RGB bytes)."""
    path = desk.screenshot(name, crop=rect)
    return desk._run(["convert", path, "-depth", "8", "rgb:-"]).stdout


def icon_picture(desk, icon, name):
    """The docked icon's pixels; its screenshot is also kept four times as
    large, for a person to look at."""
    desk.screenshot(name + "-large", crop=icon.rect(margin=4), scale=4)
    return pixels(desk, name, icon.rect())
