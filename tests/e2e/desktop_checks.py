#!/usr/bin/env python3
"""End-to-end checks of Tesserin on the desktop: one instance per session,
the StatusNotifierItem tray path, copies right after another program's and
one the X server turns down, and use by keyboard alone. The real
program on a private Xvfb display, driven by real input.

    desktop_checks.py --program build/app/tesserin \
        --watcher build/tests/e2e/sni_watcher \
        --time-ahead build/tests/e2e/x_time_ahead \
        --portal build/tests/e2e/tesserin_appearance_portal --artifacts DIR CHECK

CHECK is one of the functions named check_* below (without the prefix), or
"all". Screenshots and logs land in DIR/desktop_CHECK/.
"""

import os
import re
import shutil
import signal
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "harness"))
from desktop import run_checks  # noqa: E402
from tesserin import (ENV, MORNING, WM_CLASS, copied, pixels, require, start,  # noqa: E402
                      start_docked, tesserin_icons, wait_exit, wait_hidden, wait_shown)

SNI = "org.kde.StatusNotifierItem"



# --- the program ---------------------------------------------------------------------


def runtime_folder(desk):
    return os.path.join(desk.env()["XDG_RUNTIME_DIR"], "tesserin")


# --- one instance ----------------------------------------------------------------------

def check_second_start(desk, args):
    """A second start adds no icon, ends at once with status 0, and the
    running one acts as if its icon were clicked: it shows, then hides."""
    first = start(desk, args, log="first")
    desk.find_docked_icon(WM_CLASS)

    began = time.monotonic()
    second = start(desk, args, log="second")
    status = wait_exit(second, 5, "the second start")
    took = time.monotonic() - began
    require(status == 0, "the second start ended with %r" % status)
    require(took < 3, "the second start took %.1fs to end" % took)
    window = wait_shown(desk)
    desk.screenshot("shown-by-second-start", crop=window.rect(margin=10))
    time.sleep(1.0)  # room for a second icon to dock, were there one
    require(len(tesserin_icons(desk)) == 1, "icons docked: %r" % tesserin_icons(desk))
    require(first.running(), "the first instance ended")

    third = start(desk, args, log="third")
    require(wait_exit(third, 5, "the third start") == 0, "the third start failed")
    wait_hidden(desk)
    require(first.running() and len(tesserin_icons(desk)) == 1,
            "after the third start: %r" % tesserin_icons(desk))


def check_simultaneous_starts(desk, args):
    """Starts at the same instant give one instance, whichever wins."""
    for round_ in range(3):
        # No faketime: its wrapper would stagger the two starts.
        pair = [start(desk, args, log="round%d-%s" % (round_, name), faketime=None)
                for name in "ab"]
        desk.wait_until(lambda: any(not p.running() for p in pair), 10,
                        "one of two simultaneous starts to end")
        ended = [p for p in pair if not p.running()]
        require(len(ended) == 1, "round %d: both starts ended" % round_)
        require(ended[0].process.returncode == 0,
                "round %d: the start that gave way ended with %r" % (
                    round_, ended[0].process.returncode))
        survivor = [p for p in pair if p.running()][0]
        desk.find_docked_icon(WM_CLASS)
        # The start that gave way was taken as a click on the survivor's icon.
        wait_shown(desk)
        time.sleep(1.0)
        require(len(tesserin_icons(desk)) == 1 and survivor.running(),
                "round %d: icons %r" % (round_, tesserin_icons(desk)))
        desk.end_program(survivor)
        desk.wait_no_docked_icon(WM_CLASS)


def check_killed_instance(desk, args):
    """What a killed instance leaves behind never stops a new start: the new
    one takes over, and later starts reach the new one."""
    first = start(desk, args, log="first")
    desk.find_docked_icon(WM_CLASS)
    folder = runtime_folder(desk)
    left = sorted(os.listdir(folder))
    # The program and the faketime that started it.
    os.killpg(first.process.pid, signal.SIGKILL)
    first.wait(5)
    desk.wait_no_docked_icon(WM_CLASS)
    require(sorted(os.listdir(folder)) == left and left,
            "the killed instance left %r, then %r" % (left, os.listdir(folder)))

    began = time.monotonic()
    second = start(desk, args, log="second")
    desk.find_docked_icon(WM_CLASS, timeout=10)
    require(time.monotonic() - began < 8, "the new start waited for the killed one")
    time.sleep(0.5)
    require(second.running(), "the start after the kill ended: %s" % second.stderr_tail())

    third = start(desk, args, log="third")
    require(wait_exit(third, 5, "a start beside the new instance") == 0,
            "the start beside the new instance failed")
    wait_shown(desk)
    require(len(tesserin_icons(desk)) == 1, "icons docked: %r" % tesserin_icons(desk))


# --- the StatusNotifierItem tray ---------------------------------------------------------

def start_on_sni_host(desk, args, env=None):
    """Starts the program where a StatusNotifierItem host is the only tray (a
    private session bus with the stand-in watcher, no XEmbed tray); returns
    the program, the watcher and the item's bus name."""
    desk.kill_tray_host()
    desk.start_session_bus()
    watcher = desk.start_program([args.watcher])
    watcher.expect(r"^watcher ready$")
    prog = start(desk, args, env=env)
    return prog, watcher, watcher.expect(r"^item (\S+)$", timeout=10).group(1)


def check_late_watcher(desk, args):
    """A StatusNotifierItem host that comes after the program (a panel that
    starts late, GNOME's extension turned on later): the icon, docked by
    XEmbed meanwhile, moves to it once the calendar is hidden; the program
    starts again in the same process, with the arguments of the first start
    (Qt's own options too, which Qt takes out of its argument list), and
    its item works."""
    require(args.watcher, "--watcher is needed for this check")
    desk.start_session_bus()
    # -reverse (right-to-left layouts): an option Qt takes out of argv, and
    # one that changes nothing this check looks at.
    prog = desk.start_program([args.program, "-reverse"], env=ENV, faketime=MORNING)
    icon = desk.find_docked_icon(WM_CLASS)
    lock = os.path.join(desk.env()["XDG_RUNTIME_DIR"], "tesserin", "instance.lock")

    def command_line():
        """The program holding the instance lock, and its arguments."""
        with open(lock) as f:
            pid = int(f.read().strip())
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            return pid, f.read().split(b"\0")[:-1]

    first = command_line()
    require(first[1][1:] == [b"-reverse"], "the program was started with %r" % first[1])
    desk.click(icon.center)
    wait_shown(desk)

    watcher = desk.start_program([args.watcher])
    watcher.expect(r"^watcher ready$")
    # While the calendar is open the icon stays.
    time.sleep(2.5)
    require(len(tesserin_icons(desk)) == 1 and prog.running(),
            "the icon left while the calendar was open: %r" % tesserin_icons(desk))
    desk.click(icon.center)
    wait_hidden(desk)

    item = watcher.expect(r"^item (\S+)$", timeout=10).group(1)
    desk.wait_no_docked_icon(WM_CLASS)
    require(prog.running(), "the program ended: %s" % prog.stderr_tail())
    again = command_line()
    require(again[0] == first[0] and again[1][1:] == first[1][1:],
            "started again as %r, first as %r" % (again, first))
    tooltip = desk.dbus_call(item, "/StatusNotifierItem", "org.freedesktop.DBus.Properties.Get",
                             "string:" + SNI, "string:ToolTip")
    require('"Tuesday"' in tooltip, "the item's tooltip is %r" % tooltip)
    # The moved icon copies as any other (first run: the standard date).
    def activate():
        desk.dbus_call(item, "/StatusNotifierItem", SNI + ".Activate", "int32:0", "int32:0")

    text = copied(desk, lambda: (activate(), activate()))
    require(text == "March 5, 2024", "a double activation copied %r, not March 5, 2024" % text)
    require("Cannot" not in prog.stderr_tail() and "internal error" not in prog.stderr_tail(),
            "complaints: %s" % prog.stderr_tail())


def check_sni(desk, args):
    """On a StatusNotifierItem host (a watcher on the session bus, no XEmbed
    tray) the program's icon, tooltip, click, double-click, middle click and
    menu work as in the XEmbed tray."""
    require(args.watcher, "--watcher is needed for this check")
    prog, watcher, item = start_on_sni_host(desk, args)

    def get(name):
        return desk.dbus_call(item, "/StatusNotifierItem", "org.freedesktop.DBus.Properties.Get",
                              "string:" + SNI, "string:" + name)

    def call(method, *arguments):
        desk.dbus_call(item, "/StatusNotifierItem", SNI + "." + method, *arguments)

    tooltip = get("ToolTip")
    require('"Tuesday"' in tooltip, "the item's tooltip is %r" % tooltip)
    # The day icon goes as pixels or as the name of a file Qt wrote it to.
    pixmap, name = get("IconPixmap"), get("IconName")
    sizes = re.findall(r"int32 (\d+)\s+int32 (\d+)\s+array of bytes", pixmap)
    icon_file = re.search(r'string "(/[^"]+)"', name)
    require(sizes or (icon_file and os.path.exists(icon_file.group(1))),
            "the item shows no icon:\n%s\n%s" % (pixmap, name))

    # Activate is the host's click: show, then hide.
    call("Activate", "int32:0", "int32:0")
    window = wait_shown(desk)
    desk.screenshot("sni-shown", crop=window.rect(margin=10))
    time.sleep(0.6)  # past the double-click interval
    call("Activate", "int32:0", "int32:0")
    wait_hidden(desk)
    time.sleep(0.6)

    # Two activations within the double-click interval are a double-click:
    # now is copied (first run: the standard date).
    text = copied(desk, lambda: (call("Activate", "int32:0", "int32:0"),
                                 call("Activate", "int32:0", "int32:0")))
    require(text == "March 5, 2024", "a double activation copied %r, not March 5, 2024" % text)
    time.sleep(0.6)

    # SecondaryActivate is the middle click: the icon is re-shuffled, so the
    # item leaves and registers anew.
    call("SecondaryActivate", "int32:600", "int32:400")
    item = watcher.expect(r"^item (\S+)$", timeout=5).group(1)
    require('"Tuesday"' in get("ToolTip"), "the re-shuffled item lost its tooltip")

    # ContextMenu opens the program's own menu at the point; its second item
    # copies the current date.
    desk.move((600, 400))
    call("ContextMenu", "int32:600", "int32:400")
    desk.wait_for_popup(WM_CLASS)
    # Its right edge at the point (a menu's window may first map at a
    # default place before it moves).
    placed = []

    def at_point():
        placed[:] = [w for w in desk.shown_windows(WM_CLASS) if desk.override_redirect(w)
                     and abs(w.x + w.width - 600) <= 2 and w.width < 400]
        return bool(placed)

    desk.wait_until(at_point, 5, "the menu with its right edge at the point")
    menu = placed[0]
    desk.screenshot("sni-menu", crop=(menu.x - 40, menu.y - 40, menu.width + 80,
                                      menu.height + 80))
    text = copied(desk, lambda: desk.key("Down", "Down", "Return"))
    require(text == "March 5, 2024", "Copy Current Date copied %r" % text)

    # Hosts that draw the menu themselves read it over com.canonical.dbusmenu:
    # the same items, captions refreshed when the host is about to show it,
    # and a click sent as an event runs the item's command.
    path = re.search(r'object path "([^"]+)"', get("Menu"))
    require(path and path.group(1) != "/NO_DBUSMENU", "the item exports no menu: %r"
            % get("Menu"))

    def menu(method, *arguments):
        return desk.dbus_call(item, path.group(1), "com.canonical.dbusmenu." + method, *arguments)

    def labels():
        return exported_labels(desk, item, path.group(1))

    menu("AboutToShow", "int32:0")
    items = labels()
    captions = [caption for _, caption in items]
    require(captions == ["Show Calendar", "Copy Current Date", "Copy With Other Format",
                         "3/5/24", "March 5, 2024", "Tuesday, March 5, 2024", "5-Mar-24",
                         "Tuesday, 5 March, 2024", "Custom", "Options...", "Re-Shuffle Icon",
                         "Exit"], "the exported menu holds %r" % captions)
    ids = dict((caption, number) for number, caption in items)

    def click(caption):
        menu("Event", "int32:" + ids[caption], "string:clicked", "variant:int32:0", "uint32:0")

    text = copied(desk, lambda: click("Copy Current Date"))
    require(text == "March 5, 2024", "the exported Copy Current Date copied %r" % text)
    text = copied(desk, lambda: click("5-Mar-24"))
    require(text == "5-Mar-24", "the exported fourth format copied %r" % text)
    click("Show Calendar")
    wait_shown(desk)
    menu("AboutToShow", "int32:0")
    require(labels()[0][1] == "Hide Calendar", "shown, the exported menu offers %r"
            % labels()[0][1])
    require(prog.running(), "the program ended")
    require(not desk.tray_panel(), "an XEmbed tray was there after all")


def exported_labels(desk, item, path):
    """The (id, label) of each item of the menu an item exports over
    com.canonical.dbusmenu at path."""
    layout = desk.dbus_call(item, path, "com.canonical.dbusmenu.GetLayout", "int32:0",
                            "int32:-1", "array:string:label")
    found = []
    # Each item: its id, then its properties (an array of plain values).
    for number, properties in re.findall(r"int32 (\d+)\s+array \[(.*?)\]", layout, re.S):
        label = re.search(r'string "label"\s+variant\s+string "((?:[^"\\]|\\.)*)"', properties)
        if label:
            found.append((number, label.group(1)))
    return found


def check_sni_translated(desk, args):
    """Under a German environment the menu a StatusNotifierItem host reads
    over D-Bus carries the same German captions as the program's own menu
    (the dates follow the German locale and are not looked at)."""
    require(args.watcher, "--watcher is needed for this check")
    prog, watcher, item = start_on_sni_host(
        desk, args, env={"LANG": "de_DE.UTF-8", "LC_ALL": "", "LANGUAGE": ""})
    path = re.search(r'object path "([^"]+)"',
                     desk.dbus_call(item, "/StatusNotifierItem",
                                    "org.freedesktop.DBus.Properties.Get", "string:" + SNI,
                                    "string:Menu")).group(1)
    desk.dbus_call(item, path, "com.canonical.dbusmenu.AboutToShow", "int32:0")
    captions = [caption for _, caption in exported_labels(desk, item, path)]
    require(len(captions) == 12, "the exported menu holds %r" % captions)
    words = captions[:3] + captions[8:]
    require(words == ["Kalender anzeigen", "Aktuelles Datum kopieren",
                      "In anderem Format kopieren", "Benutzerdefiniert", "Optionen\u2026",
                      "Symbol neu einreihen", "Beenden"], "the exported menu holds %r" % captions)
    require(prog.running(), "the program ended")
    return ", ".join(words)


def check_copy_after_other_program(desk, args):
    """A copy that no X input of the program preceded still takes the
    clipboard from another program that copied just before: each round,
    while the program is held still (SIGSTOP), another program (xclip)
    copies and a host asks for a double-click over D-Bus; let go, the
    program handles the double-click before it has heard of the other copy,
    and the clipboard must then hold the program's text, with no report of
    a failed copy on standard error."""
    require(args.watcher, "--watcher is needed for this check")
    prog, watcher, item = start_on_sni_host(desk, args)

    def activate():
        # No reply is awaited: the program is stopped when the calls go out.
        desk._run(["dbus-send", "--session", "--type=method_call", "--dest=" + item,
                   "/StatusNotifierItem", SNI + ".Activate", "int32:0", "int32:0"])

    for round_ in range(6):
        other = "another program's text %d" % round_
        prog.signal(signal.SIGSTOP)
        try:
            desk.set_clipboard(other)
            activate()
            activate()
        finally:
            prog.signal(signal.SIGCONT)
        got = []

        def settled():
            got[:] = [desk.read_clipboard()]
            return got[0] is not None and got[0] != other

        desk.wait_until(settled, 5, "round %d: the program's copy on the clipboard" % round_,
                        interval=0.1)
        require(got[0] == "March 5, 2024", "round %d: the clipboard holds %r" % (round_, got[0]))
        time.sleep(0.6)  # past the double-click interval
    log = prog.stderr_tail()
    require("Cannot set X11 selection owner" not in log, "a claim failed:\n%s" % log)
    require(prog.running(), "the program ended")


def check_refused_copy(desk, args):
    """A copy the X server turns down is not reported as done: the other
    program's text stays on the clipboard and the program says so, once, in
    a message box. The server is made to turn the claim down by pushing the
    program's X time an hour ahead (x_time_ahead), so that the server
    ignores its claims; the copy is a double-click asked for over D-Bus."""
    require(args.watcher and args.time_ahead, "--watcher and --time-ahead are needed")
    prog, watcher, item = start_on_sni_host(desk, args)

    def own_windows():
        found, stack = [], list(desk.windows())
        while stack:
            window = stack.pop()
            stack.extend(window.children)
            if window.res_class == WM_CLASS:
                found.append(window)
        return found

    # Parked, the program has made no window yet: a click shows the main
    # window and a second hides it again, which leaves it made.
    desk.dbus_call(item, "/StatusNotifierItem", SNI + ".Activate", "int32:0", "int32:0")
    wait_shown(desk)
    time.sleep(0.6)  # past the double-click interval
    desk.dbus_call(item, "/StatusNotifierItem", SNI + ".Activate", "int32:0", "int32:0")
    wait_hidden(desk)
    time.sleep(0.6)
    before = {w.id for w in own_windows()}
    require(before, "the program has no window to send the time to")
    desk.set_clipboard("another program's text")
    desk._run([args.time_ahead] + sorted(before))
    for _ in range(2):
        desk.dbus_call(item, "/StatusNotifierItem", SNI + ".Activate", "int32:0", "int32:0")

    def reports():
        return [w for w in desk.shown_windows(WM_CLASS)
                if w.id not in before and w.name == "Tesserin"]

    desk.wait_until(reports, 5, "a message that the copy was not made")
    time.sleep(1.0)  # room for a second message, were there one
    shown = reports()
    desk.screenshot("refused-copy-report", crop=shown[0].rect(margin=10))
    require(len(shown) == 1, "messages shown: %r" % shown)
    require(desk.read_clipboard() == "another program's text",
            "the clipboard holds %r" % desk.read_clipboard())
    require(prog.running(), "the program ended")


# --- the platform on a Wayland desktop ------------------------------------------------------

def check_wayland_session(desk, args):
    """In a Wayland session with XWayland, and no platform chosen by the
    user, the program starts on X11, where copies from the tray need no
    focused window: its icon docks by XEmbed and a double-click copies. The
    Wayland display is a headless weston, on which Qt starts when asked."""
    for tool in ("weston",):
        require(shutil.which(tool), "%s is missing: run scripts/install-deps.sh" % tool)
    runtime = desk.env()["XDG_RUNTIME_DIR"]
    socket = "tesserin-wayland"
    desk._spawn(["weston", "--backend=headless-backend.so", "--socket=" + socket,
                 "--idle-time=0", "--no-config"], log="weston")
    desk.wait_until(lambda: os.path.exists(os.path.join(runtime, socket)), 10,
                    "weston's socket")
    wayland = {"WAYLAND_DISPLAY": socket, "XDG_SESSION_TYPE": "wayland", "QT_QPA_PLATFORM": ""}

    # Asked for Wayland, it runs there (so Qt can start on this display) and
    # docks nothing in the X tray: the user's choice wins.
    chosen = desk.start_program([args.program, "-platform", "wayland"],
                                env=dict(ENV, **wayland), log="on-wayland")
    time.sleep(3)
    require(chosen.running(), "the program did not run on Wayland: %s" % chosen.stderr_tail())
    require(not desk.docked_icons(WM_CLASS), "asked for Wayland, the program docked by XEmbed")
    desk.end_program(chosen)

    prog = desk.start_program([args.program], env=dict(ENV, **wayland), faketime=MORNING)
    icon = desk.find_docked_icon(WM_CLASS, timeout=10)
    text = copied(desk, lambda: desk.click(icon.center, "double"))
    # The run on Wayland stored the default format (code 2) when it ended.
    require(text == "March 5, 2024", "a double-click copied %r" % text)
    require(prog.running(), "the program ended")


# --- the keyboard ------------------------------------------------------------------------

def check_keyboard(desk, args):
    """Once the window is open, a day is picked and copied without the mouse,
    the month and year keys step, the options dialog is used by arrows,
    Space, Enter and Esc, and Esc hides the window."""
    start(desk, args)
    icon = desk.find_docked_icon(WM_CLASS)
    desk.click(icon.center)
    window = wait_shown(desk)
    desk.move((200, 200))  # the mouse takes no further part

    # Right: the 6th; Ctrl+C copies it (first run: the standard date).
    desk.key("Right")
    text = copied(desk, lambda: desk.key("ctrl+c"))
    require(text == "March 6, 2024", "the picked day copied as %r" % text)

    # The options dialog by keys: the focus starts on the chosen format (the
    # standard date); Down and Space choose the long date; Enter confirms.
    desk.key("ctrl+o")
    dialog = desk.wait_until(lambda: options_window(desk), 5, "the options dialog") \
        or options_window(desk)
    desk.screenshot("options-by-keys", crop=dialog.rect(margin=10))
    desk.key("Down", "space", "Return")
    desk.wait_until(lambda: options_window(desk) is None, 5, "the options dialog to close")
    text = copied(desk, lambda: desk.key("ctrl+c"))
    require(text == "Wednesday, March 6, 2024", "after choosing the long date: %r" % text)

    # Esc leaves the dialog without taking its change.
    desk.key("ctrl+o")
    desk.wait_until(lambda: options_window(desk), 5, "the options dialog")
    desk.key("Up", "Escape")
    desk.wait_until(lambda: options_window(desk) is None, 5, "the options dialog to close")

    desk.key("ctrl+Next")
    text = copied(desk, lambda: desk.key("ctrl+c"))
    require(text == "Saturday, April 6, 2024", "a month on: %r" % text)
    desk.key("ctrl+shift+Prior")
    text = copied(desk, lambda: desk.key("ctrl+c"))
    require(text == "Thursday, April 6, 2023", "a year back: %r" % text)
    desk.key("ctrl+Home", "Left")
    text = copied(desk, lambda: desk.key("ctrl+c"))
    require(text == "Monday, March 4, 2024", "today, then a day back: %r" % text)
    desk.screenshot("keyboard-window", crop=window.rect(margin=10))

    desk.key("Escape")
    wait_hidden(desk)


# --- light and dark ----------------------------------------------------------------------

MINIMUM_CONTRAST = 4.5  # WCAG AA, normal text


def luminance(rgb):
    def linear(channel):
        c = channel / 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def text_contrast(data, width, rect):
    """The background of a rectangle of the picture (its commonest colour)
    and the strongest contrast a pixel of it has against that: the text's."""
    x0, y0, w, h = rect
    seen = {}
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            i = 3 * (y * width + x)
            rgb = tuple(data[i:i + 3])
            seen[rgb] = seen.get(rgb, 0) + 1
    behind = max(seen, key=seen.get)
    return behind, max(contrast(rgb, behind) for rgb in seen)


def window_texts(desk, window, name):
    """Screenshots the main window and measures its texts: the month caption,
    the weekday headers and the day numbers of the calendar's middle weeks
    (rows 2 to 5 are full in every month). Returns the calendar's background
    and [(what, contrast)]."""
    data = pixels(desk, name, window.rect())
    scale = window.width / 255.0  # the window's design width

    def design(x, y, w, h, inset=2):
        return (round(x * scale) + inset, round(y * scale) + inset,
                round(w * scale) - 2 * inset, round(h * scale) - 2 * inset)

    found = [("the month caption", text_contrast(data, window.width, design(74, 5, 108, 31, 4))[1])]
    # The calendar, its 2-pixel border and its 7 x 7 cells.
    left, top, width, height = design(5, 44, 246, 142, 0)
    left, top, width, height = left + 2, top + 2, width - 4, height - 4
    cell_w, cell_h = (width - 6) // 7, (height - 6) // 7
    calendar_behind = None
    for row in [0, 2, 3, 4, 5]:
        for col in range(7):
            cell = (left + col * (cell_w + 1) + 1, top + row * (cell_h + 1) + 1,
                    cell_w - 2, cell_h - 2)
            behind, ratio = text_contrast(data, window.width, cell)
            if row == 3:
                calendar_behind = behind
            found.append(("%s %d" % ("header" if row == 0 else "day in row %d," % row, col),
                          ratio))
    return calendar_behind, found


def require_readable(found, scheme):
    faint = ["%s: %.2f" % (what, ratio) for what, ratio in found if ratio < MINIMUM_CONTRAST]
    require(not faint, "texts under %.1f:1 in the %s scheme: %s" % (
        MINIMUM_CONTRAST, scheme, ", ".join(faint)))


def is_dark(rgb):
    return luminance(rgb) < 0.2


def check_appearance(desk, args):
    """The windows follow the desktop's preference from the portal: dark at
    start, their texts readable; light again within a second of the portal's
    change, without a restart; and dark once more."""
    require(args.portal, "--portal is needed for this check")
    desk.start_session_bus()
    portal = desk.start_program([args.portal, "1"], log="portal")
    portal.expect(r"^portal ready$")
    prog, icon = start_docked(desk, args)
    desk.click(icon.center)
    window = wait_shown(desk)
    desk.move((5, 5))  # off the window: no hover lights anything up
    # The preference comes without waiting for it: a moment after the start.
    desk.wait_until(lambda: is_dark(window_texts(desk, window, "dark")[0]), 5,
                    "the window to turn dark")
    behind, found = window_texts(desk, window, "dark")
    require_readable(found, "dark")

    portal.send("2")
    portal.expect(r"^scheme 2$")
    sent = time.monotonic()
    desk.wait_until(lambda: not is_dark(desk.pixel((window.x + window.width // 2,
                                                    window.y + int(window.height * 0.55)))),
                    2, "the window to turn light")
    took = time.monotonic() - sent
    require(took < 1.0, "the window took %.2fs to turn light" % took)
    behind, found = window_texts(desk, window, "light")
    require(not is_dark(behind), "the calendar is still dark: %r" % (behind,))
    require_readable(found, "light")

    portal.send("1")
    portal.expect(r"^scheme 1$")
    desk.wait_until(lambda: is_dark(window_texts(desk, window, "dark-again")[0]), 2,
                    "the window to turn dark again")
    require(prog.running(), "the program ended")


def check_appearance_no_portal(desk, args):
    """With a session bus but no portal on it, and with a portal that never
    answers, the icon docks as soon as ever and the windows keep the light
    look of the desktop's palette."""
    desk.start_session_bus()
    prog, icon = start_docked(desk, args, log="no-portal")
    desk.click(icon.center)
    window = wait_shown(desk)
    desk.move((5, 5))
    time.sleep(0.5)
    behind, found = window_texts(desk, window, "no-portal")
    require(not is_dark(behind), "with no portal the calendar is dark: %r" % (behind,))
    require_readable(found, "light")
    desk.end_program(prog)
    desk.wait_no_docked_icon(WM_CLASS)

    # A portal that owns its name but never answers (stopped): the calls to
    # it wait in vain, and nothing else does.
    portal = desk.start_program([args.portal, "1"], log="portal")
    portal.expect(r"^portal ready$")
    os.kill(portal.process.pid, signal.SIGSTOP)
    try:
        began = time.monotonic()
        prog, icon = start_docked(desk, args, log="silent-portal")
        took = time.monotonic() - began
        require(took < 5, "beside a silent portal the icon took %.1fs to dock" % took)
        desk.click(icon.center)
        window = wait_shown(desk)
        desk.move((5, 5))
        behind, found = window_texts(desk, window, "silent-portal")
        require(not is_dark(behind), "beside a silent portal the calendar is dark")
    finally:
        os.kill(portal.process.pid, signal.SIGCONT)


def options_window(desk):
    for window in desk.shown_windows(WM_CLASS):
        if window.name.startswith("Options") and not desk.override_redirect(window):
            return window
    return None


CHECKS = {name[len("check_"):]: f for name, f in globals().items() if name.startswith("check_")}


def main():
    def add_arguments(parser):
        parser.add_argument("--watcher")
        parser.add_argument("--time-ahead")
        parser.add_argument("--portal")
    return run_checks(CHECKS, "desktop_", __doc__.splitlines()[0], add_arguments)


if __name__ == "__main__":
    sys.exit(main())
