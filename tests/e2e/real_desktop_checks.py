#!/usr/bin/env python3
"""End-to-end checks of Tesserin on the desktops people use: the first
minute of a new user, on xfce (xfwm4 + xfce4-panel's notification area, by
StatusNotifierItem and by XEmbed), on sway with waybar's tray (Tesserin on
XWayland and natively on Wayland), and on the bare trayer display.

    real_desktop_checks.py --program build/app/tesserin \
        --pointer build/tests/e2e/virtual_pointer --artifacts DIR CHECK

CHECK is one of the functions named check_* below (without the prefix), or
"all". Each runs one flow on one desktop: start (only the icon: no window
shown, the focus where it was), a click shows the window next to the panel
inside the work area (on sway, which places windows itself, inside the work
area), a second click hides it, a double-click copies, a
right-click opens Tesserin's menu as the host draws it (its items also read
over com.canonical.dbusmenu where the host reads them so), "Copy Current
Date" and the five other formats copy (each right after another program
put text on the clipboard), a menu the host draws stays usable while held
open across the start-up re-shuffle, Options opens the dialog, Re-Shuffle
Icon brings the icon back, Exit ends the program and takes the icon away.
Clicks on the icon are real pointer input
(xdotool; on sway a virtual-pointer client); menu items are chosen by real
input on the host's menu: keys on X (xdotool), the pointer on sway, where
waybar's bar takes no keyboard.

Each step prints one line, "step DESKTOP STEP ok|FAIL detail"; a failed
step does not stop the flow, and the check fails when any step failed.
Screenshots and logs land in DIR/real_CHECK/.
"""

import os
import re
import shutil
import subprocess
import sys
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "harness"))
from desktop import CheckFailed, run_checks  # noqa: E402
from sessions import (GnomeHost, PlasmaHost, SessionDesktop, SwayDesktop,  # noqa: E402
                      SwayHost, TrayerHost, UserDesktop, XfceHost, inside)
from tesserin import ENV, MORNING, WM_CLASS, require  # noqa: E402

SNI = "org.kde.StatusNotifierItem"
# On the first run the program copies in the format it stores at exit: the
# standard date.
STANDARD_DATE = "March 5, 2024"
# "Copy With Other Format" in menu order on 5 March 2024, then "Custom".
OTHER_FORMATS = ["3/5/24", "March 5, 2024", "Tuesday, March 5, 2024", "5-Mar-24",
                 "Tuesday, 5 March, 2024"]
MENU_LABELS = (["Show Calendar", "Copy Current Date", "Copy With Other Format"] + OTHER_FORMATS
               + ["Custom", "Options...", "Re-Shuffle Icon", "Exit"])
# Keys from a freshly opened menu (separators are skipped by every toolkit),
# and the items' places among the menu's lines of text.
MENU_KEYS = {"calendar": ["Down"], "copy": ["Down"] * 2, "other": ["Down"] * 3 + ["Right"],
             "options": ["Down"] * 4, "reshuffle": ["Down"] * 5, "exit": ["Down"] * 6}
MENU_ROWS = {"calendar": 0, "copy": 1, "other": 2, "options": 3, "reshuffle": 4, "exit": 5}
# The start-up re-shuffle (the icon taken away and added again) comes with
# the first tick, 30 s after start-up: seconds from the program's start by
# which it has surely come.
RESHUFFLE_PAST = 34
# Seconds for a host to fill a sub-menu it has just opened.
SUBMENU_FILLS = 0.8
# How far the window's edge may be from the panel's: the placements'
# margins (up to 48 pixels) and a window manager's frame.
NEAR_PANEL = 80


class Flow:
    """One flow on one desktop: steps that each pass or fail, recorded."""

    def __init__(self, desk, host, args):
        self.desk = desk
        self.host = host
        self.args = args
        self.results = []
        self.prog = None
        self.icon = None
        self.baseline = None
        self._sentinel = 0

    def step(self, name, action):
        started = time.monotonic()
        try:
            detail = action() or ""
            result = "ok"
        except Exception as error:  # the step failed; the flow goes on
            result = "FAIL"
            detail = str(error) if isinstance(error, CheckFailed) else \
                traceback.format_exc().strip().splitlines()[-1]
            self.recover()
        self.results.append((name, result))
        print("step %-14s %-24s %-4s (%.1fs) %s" % (self.host.name, name, result,
                                                    time.monotonic() - started, detail),
              flush=True)

    def recover(self):
        """After a failed step: no menu open, the window hidden."""
        try:
            if self.host.menu(WM_CLASS):
                self.host.dismiss_menu()
                time.sleep(0.5)
            shown = self.main_window()
            if shown and shown.visible and self.icon:
                time.sleep(0.6)
                self.hide_window()
                time.sleep(0.8)
        except Exception:  # best effort only
            pass

    def hide_window(self):
        """Hides the shown window as a user of this host does: a click on
        the icon, or where a click opens the menu, its first item (then
        "Hide Calendar")."""
        if getattr(self.host, "left_click", "shows") == "menu":
            self.choose("calendar")
        else:
            self.host.click(self.icon_center())

    # --- the program ---------------------------------------------------------------

    def program(self):
        if isinstance(self.desk, UserDesktop):
            return self.desk.reachable(self.args.program)
        return self.args.program

    def start(self, arguments=(), env_extra=None, log="tesserin"):
        env = dict(ENV, **self.host.program_env())
        env.update(env_extra or {})
        self.prog = self.desk.start_program([self.program()] + list(arguments), env=env,
                                            faketime=MORNING, log=log)
        self.started = time.monotonic()
        return self.prog

    def command(self, *arguments, timeout=15):
        """Runs the program's command line beside the running instance:
        its exit status and what it said."""
        env = dict(ENV, **self.host.program_env())
        env = self.desk.env(env)
        run_as = getattr(self.desk, "run_as", [])
        result = subprocess.run(run_as + ["faketime", MORNING, self.program()] + list(arguments),
                                env=env, capture_output=True, timeout=timeout)
        said = (result.stdout + result.stderr).decode("utf-8", "replace").strip()
        return result.returncode, said

    def main_window(self):
        for window in self.host.windows(WM_CLASS):
            if window.name == "Tesserin" and window.rect[2] > 20:
                return window
        return None

    def visible_windows(self):
        return [w for w in self.host.windows(WM_CLASS) if w.visible and w.rect[2] > 20]

    def icon_center(self):
        x, y, w, h = self.icon
        return (x + w // 2, y + h // 2)

    def wait_shown(self, timeout=5):
        found = []

        def shown():
            found[:] = [self.main_window()]
            return found[0] is not None and found[0].visible

        self.desk.wait_until(shown, timeout, "the main window to show")
        return found[0]

    def wait_hidden(self, timeout=5):
        self.desk.wait_until(lambda: not (self.main_window() and self.main_window().visible),
                             timeout, "the main window to hide")

    def copied(self, action, timeout=5):
        """Another program copies a text first (xclip, or wl-copy on
        Wayland); then the action runs, and what it put on the clipboard is
        returned."""
        self._sentinel += 1
        sentinel = "another program's text %d" % self._sentinel
        self.host.set_clipboard(sentinel)
        action()
        got = []

        def changed():
            got[:] = [self.host.read_clipboard()]
            return got[0] is not None and got[0] != sentinel

        try:
            self.desk.wait_until(changed, timeout, "a copy to the clipboard", interval=0.1)
        except CheckFailed:
            raise CheckFailed("nothing was copied: the clipboard still holds %r\n%s"
                              % (got[0] if got else None, self.prog.stderr_tail(8)))
        return got[0]

    def copied_from_menu(self, item, number=None):
        """A copy chosen from the host's menu. Where the host's clicks on
        the items can be counted (waybar's, on the session bus) and the
        choice reached no one, the input was lost on the host's side, the
        program was never asked: the choice is made once more."""
        clicks = getattr(self.host, "menu_clicks", None)
        before = clicks() if clicks else None
        try:
            return self.copied(lambda: self.choose(item, number))
        except CheckFailed as error:
            if clicks is None or clicks() != before:
                raise
            print("note: %s; the host sent no click, the item is chosen again"
                  % str(error).splitlines()[0], flush=True)
            self.host.screenshot("menu-choice-lost-%d" % before)
            self.recover()
            return self.copied(lambda: self.choose(item, number))

    # --- the host's menu -------------------------------------------------------------

    def open_menu(self):
        self.host.click(self.icon_center(), "right")
        found = []

        def shown():
            found[:] = [self.host.menu(WM_CLASS)]
            return found[0] is not None

        self.desk.wait_until(shown, 5, "the tray menu to show", interval=0.2)
        time.sleep(0.3)
        return found[0]

    def host_draws_menu(self):
        return not isinstance(self.host, TrayerHost) and not getattr(self.host, "xembed", False)

    def choose(self, item, number=None):
        """Chooses a menu item (and the number-th item, from 1, of its
        sub-menu) by real input on the host's menu: keys, or the pointer
        where the host's menu takes no keys."""
        box = self.open_menu()
        box = self.pick(box, item, number)
        self.wait_menu_closed(box)

    def pick(self, box, item, number=None, reopen=True):
        """Chooses the item in the open menu in the box; returns the box of
        the menu it was chosen in."""
        if hasattr(self.host, "click_menu_item"):
            try:
                self.host.click_menu_item(box, MENU_ROWS[item], number)
            except CheckFailed as error:
                if not reopen:
                    raise
                # waybar's pop-ups on headless sway now and then stay blank
                # or leave a sub-menu shut: the menu is opened once more
                # (the items themselves are checked over D-Bus).
                print("note: %s; the menu is opened again" % error, flush=True)
                self.host.dismiss_menu()
                time.sleep(1.0)
                if self.host.menu(WM_CLASS) is not None:
                    self.host.dismiss_menu()
                    time.sleep(1.0)
                box = self.open_menu()
                self.host.click_menu_item(box, MENU_ROWS[item], number)
        else:
            self.host.key(*MENU_KEYS[item])
            keys = ["Down"] * ((number or 1) - 1) + ["Return"]
            if number is not None:
                # Plasma fetches a sub-menu's items only as it opens it the
                # first time: keys pressed before they came are lost, and
                # once they are there none of them is selected (Return then
                # closes the menus, choosing nothing). Home selects the
                # first, whether or not the sub-menu had its items at once.
                time.sleep(SUBMENU_FILLS)
                if getattr(self.host, "submenu_fills_late", False):
                    keys = ["Home"] + keys
            self.host.key(*keys)
        return box

    def wait_menu_closed(self, box):
        self.desk.wait_until(lambda: self.host.menu_closed(WM_CLASS, box), 5,
                             "the tray menu at %r to close" % (box,), interval=0.2)
        time.sleep(0.4)

    def menu_item(self):
        """The item's bus name and its menu's object path, as a
        StatusNotifierItem host finds them."""
        out = self.host.gdbus("--dest", "org.kde.StatusNotifierWatcher", "--object-path",
                              "/StatusNotifierWatcher", "--method",
                              "org.freedesktop.DBus.Properties.Get",
                              "org.kde.StatusNotifierWatcher",
                              "RegisteredStatusNotifierItems").stdout.decode()
        # "SERVICE/PATH", or as GNOME's extension lists them "SERVICE@/PATH".
        items = re.findall(r"'([^'/@]+)@?(/[^']*)?'", out)
        require(items, "no StatusNotifierItem registered with the host: %r" % out)
        service, path = items[-1][0], items[-1][1] or "/StatusNotifierItem"
        out = self.host.gdbus("--dest", service, "--object-path", path, "--method",
                              "org.freedesktop.DBus.Properties.Get", SNI, "Menu").stdout.decode()
        match = re.search(r"objectpath '([^']+)'", out)
        require(match, "the item names no menu: %r" % out)
        return service, match.group(1)

    def dbusmenu_labels(self):
        service, menu = self.menu_item()
        require(menu != "/NO_DBUSMENU", "the item exports no menu (%s)" % menu)
        self.host.gdbus("--dest", service, "--object-path", menu, "--method",
                        "com.canonical.dbusmenu.AboutToShow", "--", "0")
        out = self.host.gdbus("--dest", service, "--object-path", menu, "--method",
                              "com.canonical.dbusmenu.GetLayout", "--", "0", "-1", "[]")
        text = out.stdout.decode("utf-8", "replace")
        require(out.returncode == 0, "GetLayout failed: %s" % out.stderr.decode())
        labels = [re.sub(r"_(?=\S)", "", m.group(1) or m.group(2)) for m in
                  re.finditer(r"'label': <(?:'((?:[^'\\]|\\.)*)'|\"((?:[^\"\\]|\\.)*)\")>", text)]
        return labels, text

    # --- the steps --------------------------------------------------------------------

    def run(self, first=(), last=()):
        """The flow; `first` are steps (name, action) run before it, on the
        session just started, and `last` after it."""
        host = self.host
        host.start()
        for name, action in first:
            self.step(name, lambda: action(self))
        self.baseline = host.panel_picture("panel-before")
        other = host.start_other_window("the window the user works in")
        self.other = other
        self.start()
        self.step("start", lambda: self.check_start(other))
        if self.icon is None:
            return
        if getattr(host, "left_click", "shows") == "menu":
            self.step("click-opens-menu", self.check_click_opens_menu)
            self.step("menu-shows-calendar", self.check_menu_shows)
            self.step("menu-hides-calendar", self.check_menu_hides)
        else:
            self.step("click-shows", self.check_click_shows)
            self.step("second-click-hides", self.check_second_click_hides)
        if getattr(host, "shows_tooltip", False):
            self.step("tooltip", self.check_tooltip)
        self.step("double-click-copies", self.check_double_click)
        self.step("menu-drawn-by-host", self.check_menu)
        if self.host_draws_menu():
            self.step("menu-over-dbusmenu", self.check_dbusmenu)
        self.step("menu-copy-current", self.check_copy_current)
        if self.host_draws_menu():
            self.step("menu-open-at-reshuffle", self.check_menu_at_reshuffle)
        if self.host_draws_menu() and not hasattr(host, "click_menu_item"):
            self.step("submenu-on-screen", self.check_submenu_on_screen)
        self.step("menu-other-formats", self.check_other_formats)
        self.step("menu-options", self.check_options)
        self.step("menu-reshuffle", self.check_reshuffle)
        self.step("menu-exit", self.check_exit)
        self.step("no-qt-complaints", self.check_log)
        for name, action in last:
            self.step(name, lambda: action(self))

    def check_start(self, other):
        self.icon = self.host.icon(self.baseline)
        if hasattr(self.host, "anchor_menus"):
            self.host.anchor_menus(self.icon)
        time.sleep(1.0)   # room for a window to show, were one to
        self.host.screenshot("start")
        shown = self.visible_windows()
        require(not shown, "at start-up, windows shown: %r" % shown)
        focus = self.host.focused()
        require(focus == other, "the focus moved at start-up, from %r to %r" % (other, focus))
        return "icon at %r" % (self.icon,)

    def check_click_shows(self):
        self.host.click(self.icon_center())
        return self.check_placed()

    def check_placed(self):
        """The window just shown: inside the work area, next to the panel,
        with the focus."""
        window = self.wait_shown()
        time.sleep(0.5)   # a window manager may place it after mapping
        window = self.wait_shown()
        area = self.host.work_area()
        self.host.screenshot("shown")
        require(inside(window.rect, area),
                "the window %r is not inside the work area %r" % (window, area))
        detail = "window %r, work area %r" % (window.rect, area)
        if isinstance(self.host, SwayHost):
            # sway places windows itself: natively no client may, and on
            # XWayland sway centres a floating window when it maps and
            # keeps it there whatever position it asks for.
            return detail + " (placed by sway)"
        px, py, pw, ph = self.host.panel_rect()
        x, y, w, h = window.rect
        gap = (y - (py + ph)) if py + ph <= area[1] + 1 else (py - (y + h))
        require(0 <= gap <= NEAR_PANEL,
                "the window %r is %d pixels from the panel %r" % (window, gap, (px, py, pw, ph)))
        self.desk.wait_until(lambda: self.main_window().focused, 3, "the shown window's focus")
        return detail + ", %d pixels from the panel" % gap

    def check_click_opens_menu(self):
        """Where a left click opens the item's menu (GNOME's extension):
        the menu, and no window of the program."""
        self.host.click(self.icon_center())
        found = []

        def shown():
            found[:] = [self.host.menu(WM_CLASS)]
            return found[0] is not None

        self.desk.wait_until(shown, 5, "the menu to open on a left click", interval=0.2)
        time.sleep(0.5)
        x, y, w, h = found[0]
        self.host.screenshot("menu-left-click", crop=(x - 30, y - 30, w + 60, h + 60))
        require(not self.visible_windows(), "a left click showed %r" % self.visible_windows())
        self.host.dismiss_menu()
        self.wait_menu_closed(found[0])
        return "menu at %r" % (found[0],)

    def check_menu_shows(self):
        self.choose("calendar")
        return self.check_placed()

    def check_menu_hides(self):
        time.sleep(0.6)
        shown = self.main_window()
        if not (shown and shown.visible):   # the step before failed
            self.choose("calendar")
            self.wait_shown()
            time.sleep(0.6)
        self.choose("calendar")
        self.wait_hidden()
        time.sleep(0.6)

    def check_tooltip(self):
        """Resting the pointer on the icon brings the host's tooltip."""
        x, y = self.icon_center()
        # From off the icon: after a click on it, Plasma shows no tooltip
        # until the pointer has left it.
        area = self.host.work_area()
        self.host.move((area[0] + area[2] // 3, area[1] + area[3] // 3))
        time.sleep(0.8)
        self.host.move((x - 3, y - 2))
        time.sleep(0.1)
        self.host.move((x, y))
        found = []

        def shown():
            found[:] = [self.host.drawn(least=(40, 20))]
            return found[0] is not None

        self.desk.wait_until(shown, 8, "a tooltip beside the icon", interval=0.3)
        bx, by, bw, bh = found[0]
        self.host.screenshot("tooltip", crop=(bx - 20, by - 20, bw + 40, bh + 60))
        area = self.host.work_area()
        self.host.move((area[0] + area[2] // 3, area[1] + area[3] // 3))
        self.desk.wait_until(lambda: self.host.drawn(least=(40, 20)) is None, 5,
                             "the tooltip to go", interval=0.3)
        return "tooltip at %r" % (found[0],)

    def check_second_click_hides(self):
        time.sleep(0.6)   # past the double-click interval
        shown = self.main_window()
        if not (shown and shown.visible):   # the first click's step failed
            self.host.click(self.icon_center())
            self.wait_shown()
            time.sleep(0.6)
        self.host.click(self.icon_center())
        self.wait_hidden()
        time.sleep(0.6)

    def check_double_click(self):
        double = lambda: self.host.click(self.icon_center(), "double")  # noqa: E731
        activations = getattr(self.host, "activations", None)
        before = activations() if activations else None
        try:
            text = self.copied(double)
        except CheckFailed as error:
            self.hide_after_double_click()
            # Plasma, busy, now and then takes the two clicks of a fast
            # double-click as one and tells the item of one click: the
            # program was never told of a double-click. Seen on the bus so,
            # the double-click is made once more.
            if not (getattr(self.host, "activates_each_click", False)
                    and activations() - before == 1):
                raise
            print("note: %s; the host sent one Activate for the two clicks, the double-click "
                  "is made again" % str(error).splitlines()[0], flush=True)
            text = self.copied(double)
        require(text == STANDARD_DATE, "a double-click copied %r, not %r" % (text, STANDARD_DATE))
        read_x = getattr(self.host, "read_x_clipboard", None)
        if read_x:
            pasted = read_x()
            require(pasted == text, "X programs paste %r, not %r" % (pasted, text))
        self.hide_after_double_click()
        return "copied %r" % text

    def hide_after_double_click(self):
        time.sleep(0.8)
        if self.host.menu(WM_CLASS) is not None:   # a click of the two may open the menu
            self.host.dismiss_menu()
            time.sleep(0.5)
        shown = self.main_window()
        if shown and shown.visible:   # the first click of the two may show it
            time.sleep(0.6)
            self.hide_window()
            self.wait_hidden()
            time.sleep(0.6)

    def check_menu(self):
        rect = self.open_menu()
        x, y, w, h = rect
        self.host.screenshot("menu", crop=(x - 30, y - 30, w + 60, h + 60))
        self.host.screenshot("menu-full")
        self.host.dismiss_menu()
        self.wait_menu_closed(rect)
        time.sleep(0.4)
        return "menu at %r" % (rect,)

    def check_dbusmenu(self):
        labels, text = self.dbusmenu_labels()
        with open(os.path.join(self.desk.artifacts, "dbusmenu-layout.txt"), "w") as f:
            f.write(text)
        require(labels == MENU_LABELS, "the exported menu's items are %r" % labels)
        require("'children-display': <'submenu'>" in text, "no sub-menu in %s" % text[:400])
        require(text.count("'separator'") == 2, "not two separators in the exported menu")
        return "%d items" % len(labels)

    def check_copy_current(self):
        text = self.copied_from_menu("copy")
        require(text == STANDARD_DATE, "Copy Current Date copied %r" % text)
        return "copied %r" % text

    def check_menu_at_reshuffle(self):
        """The menu held open while the start-up re-shuffle comes due: the
        host's menu stays usable (were the item taken away under it, waybar
        0.9 would take no more clicks at all), and a choice made in it then
        copies."""
        def hold_then_choose():
            box = self.open_menu()
            time.sleep(max(0.0, self.started + RESHUFFLE_PAST - time.monotonic()))
            require(self.host.menu(WM_CLASS) is not None, "the menu closed by itself")
            self.wait_menu_closed(self.pick(box, "copy", reopen=False))

        text = self.copied(hold_then_choose)
        require(text == STANDARD_DATE, "Copy Current Date copied %r" % text)
        time.sleep(0.5)
        box = self.open_menu()
        self.host.dismiss_menu()
        self.wait_menu_closed(box)
        return "copied %r, the menu opens again" % text

    def check_submenu_on_screen(self):
        """The sub-menu's first opening after the icon was added (Plasma
        reads a sub-menu's items only as it first shows it, unless told of
        them before) comes up whole on the screen."""
        box = self.open_menu()
        self.host.key(*MENU_KEYS["other"])
        time.sleep(SUBMENU_FILLS)
        shown = self.host.menu(WM_CLASS)
        self.host.screenshot("submenu-first")
        self.host.dismiss_menu()
        self.wait_menu_closed(box)
        width = self.desk.screen[0]
        require(shown is not None, "no menu to be seen")
        require(shown[0] + shown[2] < width - 2,
                "the menus reach the screen's right edge (%d): %r" % (width, shown))
        return "menus at %r" % (shown,)

    def check_other_formats(self):
        wrong = []
        for number, expected in enumerate(OTHER_FORMATS, 1):
            try:
                text = self.copied_from_menu("other", number)
            except CheckFailed as error:
                text = "(%s)" % str(error).splitlines()[0]
                self.recover()
            if text != expected:
                wrong.append("format %d copied %r, not %r" % (number, text, expected))
        require(not wrong, "; ".join(wrong))
        return "all five copied"

    def options_dialog(self):
        for window in self.host.windows(WM_CLASS):
            if window.name.startswith("Options") and window.visible:
                return window
        return None

    def check_options(self):
        self.choose("options")
        self.desk.wait_until(lambda: self.options_dialog() is not None, 5, "the options dialog")
        time.sleep(0.5)
        dialog = self.options_dialog()
        self.host.screenshot("options")
        self.host.key("Escape")
        self.desk.wait_until(lambda: self.options_dialog() is None, 5,
                             "the options dialog to close")
        return "dialog %r" % (dialog.rect,)

    def check_reshuffle(self):
        """Re-Shuffle Icon, chosen in the menu: the icon leaves and comes
        back (on a StatusNotifierItem host as an item registered anew), and
        the host still opens its menu (the next step chooses in it)."""
        before = self.menu_item()[0] if self.host_draws_menu() else None
        self.choose("reshuffle")
        if before is not None:
            self.desk.wait_until(lambda: self.menu_item()[0] != before, 5,
                                 "the item to register anew")
        time.sleep(0.5)
        self.icon = self.host.icon(self.baseline)
        return "icon at %r" % (self.icon,)

    def check_exit(self):
        self.choose("exit")
        try:
            status = self.prog.wait(10)
        except Exception:
            raise CheckFailed("the program still runs 10 s after Exit")
        # The pointer away from the panel, whose pictures tell the icon.
        area = self.host.work_area()
        self.host.move((area[0] + area[2] // 2, area[1] + area[3] // 2))
        self.host.icon_gone(self.baseline)
        self.host.screenshot("after-exit")
        return "ended with %r" % status


    def registered_items(self):
        out = self.host.gdbus("--dest", "org.kde.StatusNotifierWatcher", "--object-path",
                              "/StatusNotifierWatcher", "--method",
                              "org.freedesktop.DBus.Properties.Get",
                              "org.kde.StatusNotifierWatcher",
                              "RegisteredStatusNotifierItems").stdout.decode()
        return re.findall(r"'([^']+)'", out)

    def end_started(self, prog):
        """Ends a program started by a step: --quit, else a signal."""
        self.command("--quit")
        try:
            prog.wait(10)
        except subprocess.TimeoutExpired:
            self.desk.end_program(prog)
        self.desk.wait_until(lambda: not self.registered_items(), 10,
                             "the item to leave the watcher")
        time.sleep(1.0)

    def check_late_extension(self):
        """Started with --background while the session has no tray (GNOME
        before the AppIndicator extension is enabled), the program is
        registered with the extension's StatusNotifierWatcher once the
        user enables it."""
        prog = self.start(["--background"], log="tesserin-before-extension")
        try:
            time.sleep(3.0)
            require(prog.running(), "the program ended: %s" % prog.stderr_tail(8))
        finally:
            self.host.enable_extension()
        try:
            self.desk.wait_until(lambda: self.registered_items(), 20,
                                 "the program to register with the extension's watcher")
            time.sleep(1.5)   # the extension adds the icon to the bar
            self.host.screenshot("after-extension")
            return "registered as %s" % self.registered_items()
        finally:
            self.end_started(prog)

    def check_native_copy(self):
        """Tesserin forced onto Wayland (-platform wayland): --copy from the
        command line, once with its calendar focused and once with another
        window focused, either puts the date on the clipboard and ends with
        0, or ends with another status and says why; never 0 with the
        clipboard unchanged."""
        prog = self.start(["-platform", "wayland"], env_extra={"QT_QPA_PLATFORM": None},
                          log="tesserin-native")
        wrong, seen = [], []
        try:
            self.desk.wait_until(lambda: self.registered_items(), 15, "the native item")
            code, said = self.command("--show")
            require(code == 0, "--show ended with %d: %s" % (code, said))
            time.sleep(2.0)
            self.host.screenshot("native-shown")
            for where in ("calendar focused", "other window focused"):
                if where.startswith("other"):
                    other = self.host.windows("Xmessage")
                    require(other, "the other program's window is gone")
                    self.host.click(other[0].center)
                    time.sleep(1.0)
                self._sentinel += 1
                sentinel = "another program's text %d" % self._sentinel
                self.host.set_clipboard(sentinel)
                code, said = self.command("--copy")
                time.sleep(0.5)
                text = self.host.read_clipboard()
                seen.append("%s: status %d, clipboard %r%s" % (
                    where, code, text, ", said %r" % said if said else ""))
                if code == 0 and text != STANDARD_DATE:
                    wrong.append("%s: ended with 0, the clipboard holds %r" % (where, text))
                elif code != 0 and not said:
                    wrong.append("%s: ended with %d without a word" % (where, code))
        finally:
            self.end_started(prog)
        require(not wrong, "; ".join(wrong + seen))
        return "; ".join(seen)

    # What Qt says on standard error when the program asks it for what
    # cannot be done: a window state set the wrong way round, a selection
    # claimed with a stale time.
    COMPLAINTS = ("internal error", "Cannot set X11 selection owner")

    def check_log(self):
        with open(self.prog.log_path, encoding="utf-8", errors="replace") as log:
            said = [line for line in log if any(c in line for c in self.COMPLAINTS)]
        require(not said, "on standard error: %s" % "".join(said[:3]))


def run_flow(desk, host, args, first=(), last=()):
    flow = Flow(desk, host, args)
    flow.run(first, last)
    failed = [name for name, result in flow.results if result != "ok"]
    require(flow.results and not failed, "%s: failed steps: %s" % (host.name, ", ".join(
        failed) or "start"))


# --- the desktops --------------------------------------------------------------------------

def check_trayer(desk, args):
    """The bare Xvfb display with trayer (XEmbed), no window manager."""
    run_flow(desk, TrayerHost(desk), args)


def check_xfce_sni(desk, args):
    """xfwm4 and xfce4-panel at the top; the icon as a StatusNotifierItem."""
    run_flow(desk, XfceHost(desk, edge="top"), args)


check_xfce_sni.tray_host = False


def check_xfce_xembed(desk, args):
    """xfwm4 and xfce4-panel at the bottom, the program without a session
    bus, so its icon docks by XEmbed; at 120 pixels per inch."""
    desk.merge_resources("Xft.dpi: 120")
    run_flow(desk, XfceHost(desk, edge="bottom", xembed=True), args)


check_xfce_xembed.tray_host = False


def check_sway_xwayland(desk, args):
    """Headless sway with waybar's tray; Tesserin on XWayland (xcb)."""
    run_flow(desk, SwayHost(desk), args)


def check_sway_native(desk, args):
    """Headless sway with waybar's tray; Tesserin natively on Wayland."""
    run_flow(desk, SwayHost(desk, native=True), args)


for _check in (check_sway_xwayland, check_sway_native):
    _check.desktop = SwayDesktop
    _check.desktop_options = lambda args: {"pointer": args.pointer}
    # On headless sway, waybar's menus now and then stay blank, or keep a
    # sub-menu shut, whatever the program does (its GetLayout answers stay
    # whole); the cause is not found yet. The flow gets a second attempt on
    # a fresh session, and fails when both fail.
    _check.attempts = 2


def check_gnome_x11(desk, args):
    """gnome-shell 43 on the Xvfb, its AppIndicator extension enabled once
    a program started in the background runs."""
    run_flow(desk, GnomeHost(desk, extension=False), args,
             first=[("start-before-extension", Flow.check_late_extension)])


def check_gnome_wayland(desk, args):
    """gnome-shell 43 nested on the Xvfb (Wayland, with XWayland), its
    AppIndicator extension enabled once a program started in the background
    runs; Tesserin on XWayland, then forced onto Wayland for --copy."""
    run_flow(desk, GnomeHost(desk, wayland=True, extension=False), args,
             first=[("start-before-extension", Flow.check_late_extension)],
             last=[("native-copy", Flow.check_native_copy)])


def check_gnome_wayland_xembed(desk, args):
    """gnome-shell 43 nested on the Xvfb (Wayland, with XWayland), its
    AppIndicator extension hosting XEmbed icons; Tesserin on XWayland without
    a session bus, so it docks its icon by XEmbed and pops its own menu up.
    A right click with the pointer coming from elsewhere opens the menu
    beside the icon, Escape closes it, a click on a Wayland window closes
    it, and a choice in it copies."""
    host = GnomeHost(desk, wayland=True, xembed=True)
    flow = Flow(desk, host, args)
    host.start()
    flow.baseline = host.panel_picture("panel-before")
    if shutil.which("weston-terminal"):
        # A Wayland program's window, in the middle of the screen (mutter
        # centres it), away from the icon's corner and the other window.
        desk._spawn(["weston-terminal"], log="weston-terminal")
        time.sleep(2.0)
    other = host.start_other_window("the window the user works in")
    flow.start()
    flow.step("start", lambda: flow.check_start(other))
    if flow.icon is None:
        raise CheckFailed("%s: no icon" % host.name)
    width, height = desk.screen
    elsewhere = (width // 2, height * 5 // 6)

    def focus_the_x_window():
        # Keys reach an X client only while an X window has the focus. (Its
        # left end: the Wayland window may cover the rest.)
        windows = [w for w in host.windows("Xmessage") if w.visible]
        require(windows, "the other program's window is gone")
        x, y, w, h = windows[0].rect
        desk.click((x + 12, y + h // 3))
        desk.wait_until(lambda: host.focused() == other, 5, "the other window's focus")
        time.sleep(0.3)

    def open_from_elsewhere():
        desk.move(elsewhere)
        time.sleep(0.3)
        return flow.open_menu()

    def beside_icon():
        box = open_from_elsewhere()
        host.screenshot("menu-beside-icon")
        x, y, w, h = box
        ix, iy, iw, ih = flow.icon
        panel_bottom = sum(host.panel_rect()[1::2])
        require(ix - 40 <= x + w <= ix + iw + 40 and iy + ih <= y <= panel_bottom + 16,
                "the menu %r is not beside the icon %r" % (box, flow.icon))
        host.dismiss_menu()
        flow.wait_menu_closed(box)
        return "menu at %r, icon at %r" % (box, flow.icon)

    def escape_closes():
        box = open_from_elsewhere()
        desk.key("Escape")
        flow.wait_menu_closed(box)
        return "closed"

    def click_on_a_wayland_window_closes():
        # The X window the user works in has the focus; the click goes to
        # a Wayland surface, which no X client sees, and moves the focus.
        # The sub-menu is open too.
        focus_the_x_window()
        box = open_from_elsewhere()
        host.key(*MENU_KEYS["other"])
        time.sleep(SUBMENU_FILLS)
        host.screenshot("submenu-open")
        require(len(open_menus()) == 2, "the sub-menu did not open: %r" % (open_menus(),))
        desk.click(wayland_window)
        desk.wait_until(lambda: not open_menus(), 5, "the menus to close", interval=0.2)
        return "closed by a click at %r" % (wayland_window,)

    def open_menus():
        return [w.rect() for w in desk.windows() if w.res_class == WM_CLASS and w.width > 20
                and w.height > 20 and desk.viewable(w) and desk.override_redirect(w)]

    def choice_copies():
        focus_the_x_window()
        desk.move(elsewhere)
        got = flow.copied(lambda: flow.choose("copy"))
        require(got == STANDARD_DATE, "copied %r, not %r" % (got, STANDARD_DATE))
        return "copied %r" % got

    flow.step("menu-beside-icon", beside_icon)
    flow.step("escape-closes", escape_closes)
    if shutil.which("weston-terminal"):
        # Where weston-terminal opened: what it drew on the desktop.
        wayland_window = (width // 2, height // 2)
        flow.step("click-elsewhere-closes", click_on_a_wayland_window_closes)
    flow.step("menu-copy-current", choice_copies)
    flow.step("menu-exit", lambda: (focus_the_x_window(), flow.check_exit())[1])
    failed = [name for name, result in flow.results if result != "ok"]
    require(not failed, "%s: failed steps: %s" % (host.name, ", ".join(failed)))


def check_plasma_x11(desk, args):
    """kwin_x11 and plasmashell (Plasma 5.27) with its panel at the bottom."""
    run_flow(desk, PlasmaHost(desk), args)


def check_plasma_wayland(desk, args):
    """kwin_wayland windowed on the Xvfb (with XWayland) and plasmashell on
    Wayland; Tesserin on XWayland."""
    run_flow(desk, PlasmaHost(desk, wayland=True), args)


for _check in (check_gnome_x11, check_gnome_wayland, check_gnome_wayland_xembed, check_plasma_x11,
               check_plasma_wayland):
    _check.desktop = SessionDesktop
    _check.tray_host = False


CHECKS = {name[len("check_"):]: f for name, f in globals().items() if name.startswith("check_")}

# What each desktop needs on the machine; without it the check is skipped
# (ctest's SKIP_RETURN_CODE), saying what to install.
SKIPPED = 77
COMMON_TOOLS = ("Xvfb", "xdpyinfo", "xwininfo", "xdotool", "xclip", "xprop", "xmessage",
                "import", "convert", "faketime")
TOOLS = {"trayer": ("trayer",), "xfce_sni": XfceHost.TOOLS, "xfce_xembed": XfceHost.TOOLS,
         "sway_xwayland": SwayDesktop.TOOLS, "sway_native": SwayDesktop.TOOLS,
         "gnome_x11": GnomeHost.TOOLS, "gnome_wayland": GnomeHost.TOOLS + ("Xwayland",),
         "gnome_wayland_xembed": GnomeHost.TOOLS + ("Xwayland",),
         "plasma_x11": PlasmaHost.TOOLS, "plasma_wayland": PlasmaHost.TOOLS + ("Xwayland",)}


def missing_for(check, pointer):
    missing = [tool for tool in COMMON_TOOLS + TOOLS[check] if not shutil.which(tool)]
    if check.startswith("sway") and not (pointer and os.path.exists(pointer)):
        missing.append("the virtual pointer client (libwayland-dev, libwayland-bin)")
    return missing


def main():
    if len(sys.argv) > 1 and sys.argv[-1] in TOOLS:
        pointer = sys.argv[sys.argv.index("--pointer") + 1] if "--pointer" in sys.argv else None
        missing = missing_for(sys.argv[-1], pointer)
        if missing:
            print("SKIP %s: missing %s; run scripts/install-deps.sh"
                  % (sys.argv[-1], ", ".join(missing)))
            return SKIPPED
    return run_checks(CHECKS, "real_", __doc__.splitlines()[0],
                      lambda parser: parser.add_argument("--pointer"))


if __name__ == "__main__":
    sys.exit(main())
