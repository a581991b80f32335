#!/usr/bin/env python3
"""End-to-end checks of TTrayIcon2 on a real tray: the tray_probe program on
a private Xvfb display with trayer as the tray host, driven by real input.

    tray_probe_checks.py --program build/tests/e2e/tray_probe \
        --watcher build/tests/e2e/sni_watcher --artifacts DIR CHECK

CHECK is one of the functions named check_* below (without the prefix), or
"all". Screenshots and logs land in DIR/CHECK/.
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "harness"))
from desktop import CheckFailed, run_checks, without_tray_host  # noqa: E402

TOOLTIP = "Tesserin probe: Monday"
PROBE_BLUE = (0x20, 0x40, 0xC0)


def require(condition, message):
    if not condition:
        raise CheckFailed(message)


def start(desk, args):
    probe = desk.start_program([args.program, "--tooltip", TOOLTIP])
    probe.expect(r"^ready$")
    return probe, desk.find_docked_icon(probe.wm_class)


def click_events(desk, probe, point, kind, last):
    """Clicks the point; returns the program's lines from then on, once one
    matches `last` and the output has gone quiet."""
    mark = probe.mark()
    desk.click(point, kind)
    probe.expect(last)
    return probe.new_lines(mark)


def check_docks(desk, args):
    """The icon docks in the tray showing its image, and hovering it shows its tooltip."""
    probe, icon = start(desk, args)
    panel = desk.tray_panel()
    require(panel.x <= icon.x and icon.x + icon.width <= panel.x + panel.width,
            "icon %r lies outside the panel %r" % (icon, panel))
    require(16 <= icon.width <= 32 and 16 <= icon.height <= 32, "odd icon size: %r" % icon)
    desk.screenshot("docked-icon", crop=icon.rect(margin=24), scale=4)
    colour = desk.pixel((icon.center[0], icon.y + 4))
    require(all(abs(a - b) <= 8 for a, b in zip(colour, PROBE_BLUE)),
            "the icon shows %r, not the probe's blue" % (colour,))

    desk.hover(icon.center)
    tip = desk.wait_for_window(probe.wm_class, "TOOLTIP")
    probe.send("tooltip?")
    require(probe.expect(r"^tooltip-shown ").string == "tooltip-shown 1 " + TOOLTIP,
            "the tooltip shows %r" % probe.lines[-1])
    require(abs(tip.x + tip.width // 2 - icon.center[0]) < 200 and abs(tip.y - icon.y) < 80,
            "the tooltip %r is not by the icon %r" % (tip, icon))
    desk.screenshot("tooltip", crop=(tip.x - 20, tip.y - 20, 420, 120))

    # A longer tooltip shows its first 62 characters.
    long_tip = "".join(chr(ord("a") + i % 26) for i in range(70))
    probe.send("tooltip " + long_tip)
    probe.expect(r"^tooltip ")
    desk.move((200, 200))
    desk.wait_until(lambda: not desk.shown_windows(probe.wm_class), 5, "the tooltip to hide")
    desk.hover(icon.center)
    desk.wait_for_window(probe.wm_class, "TOOLTIP")
    probe.send("tooltip?")
    shown = probe.expect(r"^tooltip-shown ").string
    require(shown == "tooltip-shown 1 " + long_tip[:62], "the long tooltip shows as %r" % shown)


def check_clicks(desk, args):
    """Left, double, middle clicks arrive as the right events in the right order."""
    probe, icon = start(desk, args)
    x, y = icon.center

    got = click_events(desk, probe, (x, y), "left", r"^click$")
    require(got == ["click"], "left click gave %r" % got)

    time.sleep(0.6)  # past the double-click interval
    got = click_events(desk, probe, (x, y), "double", r"^dblclick$")
    # Every left release reaches OnClick, the one ending the double-click too.
    require(got == ["click", "dblclick", "click"], "double-click gave %r" % got)

    time.sleep(0.6)
    got = click_events(desk, probe, (x + 1, y - 2), "middle", r"^mid ")
    require(got == ["mid %d %d" % (x + 1, y - 2)], "middle click gave %r" % got)
    require(not desk.shown_windows(probe.wm_class), "a middle click showed a window")


def check_menu(desk, args):
    """A right click runs OnPopup, opens the menu with its right edge at the
    cursor, and OnRightClick follows once the menu is closed."""
    probe, icon = start(desk, args)
    x, y = icon.center

    desk.click((x, y), "right")
    popup = probe.expect(r"^popup open=(\d)$")
    require(popup.group(1) == "0", "a menu was open before OnPopup ran")
    shown = probe.expect(r"^menu-shown (-?\d+) (-?\d+) (\d+) (\d+)$")
    mx, my, mw, mh = (int(v) for v in shown.groups())
    menu = desk.wait_for_popup(probe.wm_class)
    require((menu.x, menu.y, menu.width, menu.height) == (mx, my, mw, mh),
            "menu window %r differs from the menu's own geometry %r" % (menu, shown.groups()))
    # Aligned right at the cursor; at the bottom of the screen it opens above it.
    require(mx + mw == x, "menu's right edge %d is not at the cursor %d" % (mx + mw, x))
    require(my + mh == y, "menu's bottom %d is not at the cursor %d" % (my + mh, y))
    require(not any(line.startswith("right") for line in probe.lines),
            "OnRightClick ran while the menu was open")
    desk.screenshot("menu", crop=(mx - 40, my - 40, mw + 80, mh + 80 + 32), scale=2)

    # Down, Down: the second item, "Copy Current Date", which copies a text.
    desk.key("Down", "Down", "Return")
    probe.expect(r"^item Copy Current Date$")
    right = probe.expect(r"^right (-?\d+) (-?\d+)$")
    require((int(right.group(1)), int(right.group(2))) == (x, y),
            "OnRightClick got %s, not the cursor position %r" % (right.groups(), (x, y)))
    order = [line.split()[0] for line in probe.lines if line.split()[0] in
             ("popup", "menu-shown", "item", "right")]
    require(order == ["popup", "menu-shown", "item", "right"], "events in order %r" % order)
    require(desk.read_clipboard() == "probe-copied 2026-12-14",
            "clipboard holds %r" % desk.read_clipboard())
    desk.wait_popup_closed(probe.wm_class)

    # The menu opens again, with the caption OnPopup set this time.
    desk.click((x, y), "right")
    probe.expect(r"^menu-shown ")
    desk.wait_for_popup(probe.wm_class)
    desk.key("Escape")
    probe.expect(r"^right ")
    desk.wait_popup_closed(probe.wm_class)


def check_reactivate(desk, args):
    """Active false removes the icon from the tray; true adds it anew."""
    probe, icon = start(desk, args)
    probe.send("active 0")
    probe.expect(r"^active 0$")
    desk.wait_no_docked_icon(probe.wm_class)
    desk.screenshot("inactive", crop=(desk.screen[0] - 200, desk.screen[1] - 60, 200, 60))
    probe.send("active 1")
    probe.expect(r"^active 1$")
    again = desk.find_docked_icon(probe.wm_class)
    require(len(desk.docked_icons(probe.wm_class)) == 1, "more than one icon docked")
    got = click_events(desk, probe, again.center, "left", r"^click$")
    require(got == ["click"], "click on the re-added icon gave %r" % got)


def check_tray_restart(desk, args):
    """After the tray host dies and a new one starts, the icon docks again."""
    probe, icon = start(desk, args)
    desk.kill_tray_host()
    require(probe.running(), "the program ended with the tray host")
    desk.start_tray_host()
    again = desk.find_docked_icon(probe.wm_class, timeout=10)
    desk.screenshot("redocked", crop=again.rect(margin=24), scale=4)
    got = click_events(desk, probe, again.center, "left", r"^click$")
    require(got == ["click"], "click after re-docking gave %r" % got)


@without_tray_host
def check_no_tray(desk, args):
    """Without a tray the add is kept: the service holds the icon, a change
    made meanwhile is kept too, and the icon docks, with its picture and
    tooltip, as soon as a tray host appears, without a new add. Active false
    then takes it away, and Active true brings it back."""
    probe = desk.start_program([args.program, "--tooltip", "before any tray"])
    probe.expect(r"^ready$")
    probe.send("in-tray?")
    require(probe.expect(r"^in-tray ").string == "in-tray 1",
            "the service holds no icon added without a tray")
    probe.send("tooltip " + TOOLTIP)
    probe.expect(r"^tooltip ")
    time.sleep(0.5)
    desk.start_tray_host()
    icon = desk.find_docked_icon(probe.wm_class, timeout=2.0, settle=0)
    desk.move((20, 20))
    time.sleep(0.3)
    desk.screenshot("docked-late", crop=icon.rect(margin=24), scale=4)
    colour = desk.pixel((icon.center[0], icon.y + 4))
    require(all(abs(a - b) <= 8 for a, b in zip(colour, PROBE_BLUE)),
            "the icon shows %r, not the probe's blue" % (colour,))
    desk.hover(icon.center)
    desk.wait_for_window(probe.wm_class, "TOOLTIP")
    probe.send("tooltip?")
    require(probe.expect(r"^tooltip-shown ").string == "tooltip-shown 1 " + TOOLTIP,
            "the tooltip shows %r" % probe.lines[-1])
    probe.send("active 0")
    probe.expect(r"^active 0$")
    desk.wait_no_docked_icon(probe.wm_class)
    probe.send("in-tray?")
    require(probe.expect(r"^in-tray ").string == "in-tray 0", "the service still holds an icon")
    probe.send("active 1")
    probe.expect(r"^active 1$")
    desk.find_docked_icon(probe.wm_class)


def check_sni_clicks(desk, args):
    """On the StatusNotifierItem path (a watcher on the session bus, no
    XEmbed tray) the host's activations arrive as the right events; two
    activations within the double-click interval are a double-click."""
    require(args.watcher, "--watcher is needed for this check")
    desk.kill_tray_host()
    desk.start_session_bus()
    watcher = desk.start_program([args.watcher])
    watcher.expect(r"^watcher ready$")
    probe = desk.start_program([args.program, "--tooltip", TOOLTIP])
    probe.expect(r"^ready$")
    item = watcher.expect(r"^item (\S+)$").group(1)
    probe.send("in-tray?")
    require(probe.expect(r"^in-tray ").string == "in-tray 1", "the add failed on the SNI path")

    def call(method, *arguments):
        desk.dbus_call(item, "/StatusNotifierItem", "org.kde.StatusNotifierItem." + method,
                       *arguments)

    def events(action):
        mark = probe.mark()
        action()
        return probe.new_lines(mark, quiet=0.3)

    got = events(lambda: (call("Activate", "int32:0", "int32:0"),
                          call("Activate", "int32:0", "int32:0")))
    require(got == ["click", "dblclick", "click"], "two quick activations gave %r" % got)
    time.sleep(0.6)
    got = events(lambda: call("Activate", "int32:0", "int32:0"))
    require(got == ["click"], "one activation gave %r" % got)
    time.sleep(0.6)
    got = events(lambda: (call("Activate", "int32:0", "int32:0"), time.sleep(0.6),
                          call("Activate", "int32:0", "int32:0")))
    require(got == ["click", "click"], "two slow activations gave %r" % got)

    desk.move((600, 400))
    got = events(lambda: call("SecondaryActivate", "int32:600", "int32:400"))
    require(got == ["mid 600 400"], "secondary activation gave %r" % got)

    call("ContextMenu", "int32:600", "int32:400")
    probe.expect(r"^popup open=0$")
    shown = probe.expect(r"^menu-shown (-?\d+) (-?\d+) (\d+) (\d+)$")
    mx, my, mw, mh = (int(v) for v in shown.groups())
    require((mx + mw, my) == (600, 400), "the menu opened at %r" % (shown.groups(),))
    desk.wait_for_popup(probe.wm_class)
    desk.screenshot("sni-menu", crop=(mx - 40, my - 40, mw + 80, mh + 80))
    desk.key("Escape")
    probe.expect(r"^right 600 400$")


def check_harness_clipboard(desk, args):
    """The harness puts text on the clipboard and reads it back, and the
    xclip that holds it ends with the desktop."""
    text = "Grüße, 14.12.26 — 23:59"
    desk.set_clipboard(text)
    require(desk.read_clipboard() == text, "read back %r" % desk.read_clipboard())
    probe, icon = start(desk, args)
    desk.click(icon.center, "right")
    desk.wait_for_popup(probe.wm_class)
    desk.key("Down", "Down", "Return")
    probe.expect(r"^right ")
    require(desk.read_clipboard() == "probe-copied 2026-12-14",
            "the program's copy reads %r" % desk.read_clipboard())


def process_alive(pid):
    """Whether the process runs (a zombie waiting for its parent does not)."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def check_harness_cleanup(desk, args):
    """Ending a program also ends what it forked and left behind when it
    ended itself (as xclip leaves the child that holds the clipboard)."""
    starter = desk.start_program(["sh", "-c", "sleep 60 & echo $!"], log="starter")
    orphan = int(starter.expect(r"^(\d+)$").group(1))
    starter.wait()
    require(process_alive(orphan), "the forked child did not outlive its parent")
    desk.end_program(starter)
    require(not process_alive(orphan), "the child %d left behind still runs" % orphan)


CHECKS = {name[len("check_"):]: f for name, f in globals().items() if name.startswith("check_")}


def main():
    def watcher_argument(parser):
        parser.add_argument("--watcher", type=os.path.abspath,
                            help="the StatusNotifierWatcher stand-in (sni_watcher)")

    return run_checks(CHECKS, "", __doc__.splitlines()[0], watcher_argument)


if __name__ == "__main__":
    sys.exit(main())
