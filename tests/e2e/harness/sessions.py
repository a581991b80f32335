"""Real desktop sessions for the end-to-end harness, beside the bare Xvfb +
trayer of desktop.py: xfce (Xvfb, xfwm4 and xfce4-panel with its
notification area) and sway (headless, with XWayland and waybar's tray).

Each host is driven through one small interface (a Host), so that a check
runs the same flow on every desktop:

    host.start()                       the session, before the program
    host.program_env()                 what the program's environment adds
    host.icon(baseline)                the program's icon in the panel
    host.click(point, "right")         real input: xdotool, or on sway a
                                       virtual pointer of our own
    host.key("Down", "Return")         keys into the focused window or menu
    host.windows(wm_class)             the program's windows as the window
                                       manager (or the X server) sees them
    host.read_clipboard(), host.set_clipboard(text)
    host.screenshot(name, crop)

The icon is found by what it changes in the panel (xfce4-panel draws a
StatusNotifierItem in its own window, waybar on a layer surface): the panel
is photographed before the program starts and again until a change shows.
"""

import json
import os
import pwd
import re
import shutil
import subprocess
import time

from desktop import CheckFailed, Desktop, copy_for_user

__all__ = ["TrayerHost", "XfceHost", "UserDesktop", "SwayDesktop", "SwayHost", "SessionDesktop",
           "GnomeHost", "PlasmaHost", "ShownWindow", "missing_tools"]


def missing_tools(tools):
    return [tool for tool in tools if not shutil.which(tool)]


class ShownWindow:
    """A top-level window of a program: its outer rectangle (with the
    frame a window manager put around it), whether it can be seen, and
    whether it has the focus."""

    def __init__(self, name, rect, visible, focused, ident):
        self.name = name
        self.rect = rect
        self.visible = visible
        self.focused = focused
        self.id = ident

    @property
    def center(self):
        x, y, w, h = self.rect
        return (x + w // 2, y + h // 2)

    def __repr__(self):
        return "ShownWindow(%r %dx%d+%d+%d%s%s)" % (
            self.name, self.rect[2], self.rect[3], self.rect[0], self.rect[1],
            "" if self.visible else " hidden", " focused" if self.focused else "")


def inside(rect, area):
    x, y, w, h = rect
    ax, ay, aw, ah = area
    return x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah


def changed_box(desk, before, after, fuzz="12%", thin=0):
    """The bounding box (x, y, w, h) of what differs between two pictures
    of the same size, None when nothing does. Changes no more than 2 * thin
    pixels across (the edges of icons that moved by a pixel) do not count."""
    shape = ["-morphology", "Erode", "Square:%d" % thin, "-morphology", "Dilate",
             "Square:%d" % thin] if thin else []
    out = desk._run(["convert", before, after, "-compose", "difference", "-composite",
                     "-threshold", fuzz] + shape + ["-trim", "info:"], check=False,
                    timeout=20).stdout.decode(errors="replace")
    match = re.search(r" (\d+)x(\d+) (\d+)x(\d+)\+(-?\d+)\+(-?\d+) ", out)
    if not match:
        return None
    w, h, _, _, x, y = (int(v) for v in match.groups())
    if w <= 1 and h <= 1:
        return None  # -trim of an all-black picture leaves one pixel
    return (x, y, w, h)


def white_box(picture, margin=6):
    """The bounding box (x, y, w, h) of the white areas of a picture wider
    and taller than 2 * margin + 1 pixels (menus, on a screen kept dark
    around them; the pointer and thin lines are too small), None when
    there is none."""
    out = subprocess.run(["convert", picture, "-colorspace", "gray", "-threshold", "97%",
                          "-morphology", "Erode", "Square:%d" % margin, "-trim", "info:"],
                         capture_output=True, timeout=20).stdout.decode(errors="replace")
    match = re.search(r" (\d+)x(\d+) (\d+)x(\d+)\+(-?\d+)\+(-?\d+) ", out)
    if not match:
        return None
    w, h, _, _, x, y = (int(v) for v in match.groups())
    if w <= 1 and h <= 1:
        return None
    return (x - margin, y - margin, w + 2 * margin, h + 2 * margin)


def text_rows(picture, box):
    """The middles (screen y) of the lines of dark text in a light box of
    the picture, top to bottom: the items of a menu (its separators are
    too light to count)."""
    x, y, w, h = box
    # The left part, where the items' words begin: a tooltip of the icon
    # may cover the menu's right end.
    w = max(20, w * 3 // 5)
    out = subprocess.run(["convert", picture, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-colorspace", "gray", "-negate", "-threshold", "50%",
                          "-scale", "1x%d!" % h, "-depth", "8", "txt:-"],
                         capture_output=True, timeout=20).stdout.decode()
    inked = set()
    for line in out.splitlines()[1:]:
        match = re.match(r"^0,(\d+): \((\d+)", line)
        if match and int(match.group(2)) > 0:
            inked.add(int(match.group(1)))
    rows, start, last = [], None, None
    for row in sorted(inked) + [None]:
        if row is not None and last is not None and row - last <= 3:
            last = row
            continue
        if start is not None and last - start >= 4:
            rows.append(y + (start + last) // 2)
        start = last = row
    return rows


# --- X11 hosts ---------------------------------------------------------------------


class XHost:
    """What every host on an X display shares: xdotool input, xclip, import."""

    name = "x11"
    host_classes = ()        # the WM_CLASS of the windows the host draws menus in

    def __init__(self, desk):
        self.desk = desk

    def program_env(self):
        return {}

    def command_prefix(self):
        return []

    def click(self, point, kind="left"):
        self.desk.click(point, kind)

    def move(self, point):
        self.desk.move(point)

    def key(self, *keys):
        self.desk.key(*keys)

    def read_clipboard(self):
        return self.desk.read_clipboard()

    def set_clipboard(self, text):
        self.desk.set_clipboard(text)

    def screenshot(self, name, crop=None):
        return self.desk.screenshot(name, crop=crop)

    def dismiss_menu(self):
        self.desk.key("Escape")

    def menu_closed(self, wm_class, box):
        return self.menu(wm_class) is None

    def work_area(self):
        out = self.desk._run(["xprop", "-root", "_NET_WORKAREA"], check=False).stdout.decode()
        numbers = [int(v) for v in re.findall(r"\d+", out.split("=", 1)[-1])] if "=" in out else []
        if len(numbers) >= 4:
            return tuple(numbers[:4])
        return (0, 0) + tuple(self.desk.screen)

    def focused(self):
        """The window that has the keyboard focus (its X id)."""
        out = self.desk._run(["xdotool", "getwindowfocus"], check=False).stdout.decode().strip()
        return out or None

    def windows(self, wm_class):
        """The program's top-level windows, shown or not: each client window
        of that class (not its 1x1 group leader) with its outer rectangle."""
        focus = self.focused()
        found = []
        for top in self.desk.windows():
            for window in [top] + list(top.descendants()):
                if window.res_class != wm_class or window.width <= 2:
                    continue
                info = self.desk._info(window)
                if "Override Redirect State: yes" in info:
                    continue
                # The frame a window manager put around it: the nameless
                # ancestors of the client window.
                outer = window
                while (outer.parent is not None and not outer.parent.name
                       and not outer.parent.res_class and outer.parent.width >= outer.width):
                    outer = outer.parent
                viewable = "Map State: IsViewable" in info
                focused = focus is not None and int(window.id, 16) == int(focus)
                found.append(ShownWindow(window.name, outer.rect(), viewable, focused, window.id))
        return found

    def menu(self, wm_class):
        """The rectangle of a pop-up menu shown by the host (or by the
        program where the host lets it draw its own), None when none is."""
        classes = {wm_class} | set(self.host_classes)
        for window in self.desk.windows():
            if window.res_class in classes and window.width > 20 and window.height > 20:
                info = self.desk._info(window)
                if "Map State: IsViewable" in info and "Override Redirect State: yes" in info:
                    return window.rect()
        return None

    def start_other_window(self, title):
        """A window of another program, which takes the focus the way a
        window the user works in has it."""
        self.desk._spawn(["xmessage", "-geometry", "+400+300", title], log="xmessage")
        self.desk.wait_until(lambda: any(w.name == "xmessage" and self.desk.viewable(w)
                                         for top in self.desk.windows()
                                         for w in [top] + list(top.descendants())),
                             10, "the other program's window")
        time.sleep(0.5)
        self.desk._run(["xdotool", "search", "--sync", "--name", "^xmessage$", "windowactivate",
                        "--sync", "%1"], check=False)
        time.sleep(0.3)
        return self.focused()

    # How much a pixel must change, and the width of changes beside the
    # icon that do not count (see changed_box), for the icon to be found.
    icon_fuzz = "12%"
    icon_thin = 0

    def icon_strip(self):
        """The part of the panel where icons arrive (without a clock)."""
        return self.panel_rect()

    def panel_picture(self, name):
        """A picture of the panel (for finding the icon by what it changes)."""
        return self.screenshot(name, crop=self.icon_strip())

    def icon(self, baseline, timeout=15.0, settle=0.5):
        """The icon a program added to the panel since the baseline picture
        was taken: (x, y, w, h) on the screen, once it has stayed put for
        `settle` seconds (hosts may slide icons as they arrive)."""
        px, py, _, _ = self.icon_strip()
        found = {}

        def arrived():
            box = changed_box(self.desk, baseline, self.panel_picture("panel-now"),
                              fuzz=self.icon_fuzz, thin=self.icon_thin)
            now = time.monotonic()
            if box is None or min(box[2], box[3]) < 4:
                # Nothing, or only what is left of an icon fading in.
                found.clear()
                return False
            if found.get("box") != box:
                found.update(box=box, since=now)
            return now - found["since"] >= settle

        try:
            self.desk.wait_until(arrived, timeout + settle, "an icon to appear in the panel",
                                 interval=0.2)
        except CheckFailed:
            # The last picture, for the failure's reader.
            shutil.copyfile(os.path.join(self.desk.artifacts, "panel-now.png"),
                            os.path.join(self.desk.artifacts, "panel-without-icon.png"))
            raise CheckFailed("no icon arrived in the panel; the last change seen: %r (%s)"
                              % (found.get("box"), "panel-without-icon.png"))
        x, y, w, h = found["box"]
        return (px + x, py + y, w, h)

    def icon_gone(self, baseline, timeout=5.0):
        self.desk.wait_until(
            lambda: changed_box(self.desk, baseline, self.panel_picture("panel-now"),
                                fuzz=self.icon_fuzz, thin=self.icon_thin) is None,
            timeout, "the icon to leave the panel", interval=0.2)


class TrayerHost(XHost):
    """The bare display with trayer (an XEmbed tray) and no window manager."""

    name = "trayer"

    def start(self):
        if self.desk.tray_panel() is None:
            self.desk.start_tray_host()

    def panel_rect(self):
        return self.desk.tray_panel().rect()

    def icon(self, baseline, timeout=15.0):
        # trayer grows as icons dock: the docked window itself tells.
        return self.desk.find_docked_icon(timeout=timeout).rect()

    def icon_gone(self, baseline, timeout=5.0):
        self.desk.wait_no_docked_icon(timeout=timeout)


XFCE_PANEL = """<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=%(position)d;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
        <value type="int" value="2"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="separator">
      <property name="expand" type="bool" value="true"/>
      <property name="style" type="uint" value="0"/>
    </property>
    <property name="plugin-2" type="string" value="systray">
      <property name="square-icons" type="bool" value="true"/>
    </property>
  </property>
</channel>
"""
# xfce4-panel's snap positions: a full-width panel at the top or the bottom.
XFCE_EDGES = {"top": 6, "bottom": 10}


class XfceHost(XHost):
    """Xvfb with xfwm4 and xfce4-panel, whose notification area (the systray
    plugin) hosts StatusNotifierItems over the session bus and XEmbed icons.
    The panel reads its layout from xfconf, which takes it from a file
    under the private HOME: one panel, a spacer and the notification area.
    With xembed=True the program gets no session bus, so Qt docks its icon
    by XEmbed."""

    name = "xfce"
    # The notification area runs in a wrapper process of the panel's.
    host_classes = ("Xfce4-panel", "Wrapper-2.0")
    TOOLS = ("xfwm4", "xfce4-panel", "dbus-daemon", "gdbus", "xmessage", "xprop")

    def __init__(self, desk, edge="top", xembed=False):
        super().__init__(desk)
        self.edge = edge
        self.xembed = xembed
        self.name = "xfce-xembed" if xembed else "xfce-sni"

    def start(self):
        missing = missing_tools(self.TOOLS)
        if missing:
            raise CheckFailed("%s missing: run scripts/install-deps.sh" % ", ".join(missing))
        config = os.path.join(self.desk.env()["XDG_CONFIG_HOME"], "xfce4", "xfconf",
                              "xfce-perchannel-xml")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "xfce4-panel.xml"), "w") as f:
            f.write(XFCE_PANEL % {"position": XFCE_EDGES[self.edge]})
        self.desk.start_session_bus()
        self.desk._spawn(["xfwm4", "--compositor=off"], log="xfwm4")
        self.desk._spawn(["xfce4-panel", "--disable-wm-check"], log="xfce4-panel")
        self.desk.wait_until(lambda: self._panel() is not None, 20, "xfce4-panel's panel")
        self.desk.wait_until(lambda: "org.kde.StatusNotifierWatcher" in self.bus_names(), 20,
                             "the notification area's StatusNotifierWatcher")
        self.desk.wait_until(lambda: self.work_area()[3] < self.desk.screen[1], 10,
                             "the panel to reserve its strip of the work area")
        time.sleep(0.5)

    def program_env(self):
        if self.xembed:
            from desktop import NO_SESSION_BUS
            return {"DBUS_SESSION_BUS_ADDRESS": NO_SESSION_BUS}
        return {}

    def bus_names(self):
        return self.desk._run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                               "--object-path", "/", "--method",
                               "org.freedesktop.DBus.ListNames"], check=False).stdout.decode()

    def _panel(self):
        for top in self.desk.windows():
            for window in [top] + list(top.descendants()):
                if (window.res_class == "Xfce4-panel" and window.width >= 200
                        and self.desk.viewable(window)):
                    return window
        return None

    def panel_rect(self):
        return self._panel().rect()

    def gdbus(self, *args):
        return self.desk._run(["gdbus", "call", "--session"] + list(args), check=False)


# --- sway ---------------------------------------------------------------------------------


SWAY_CONFIG = """xwayland force
output HEADLESS-1 resolution %(width)dx%(height)d position 0 0
default_border normal
focus_on_window_activation focus
exec sh -c 'echo "$DISPLAY" > "$XDG_RUNTIME_DIR/xwayland-display"'
"""
WAYBAR_CONFIG = {"layer": "top", "position": "bottom", "height": 30, "modules-left": [],
                 "modules-center": [], "modules-right": ["tray"],
                 "tray": {"icon-size": 22, "spacing": 6}}
WAYBAR_STYLE = "* { font-family: DejaVu Sans; font-size: 12px; }\n" \
               "window#waybar { background: #303030; }\n"


class UserDesktop(Desktop):
    """A desktop whose session (its bus, compositor, panel and the program)
    runs as an unprivileged user when the harness is root: sway, GNOME and
    Plasma refuse root or misbehave under it. Each started process runs as
    that user, with the desktop's own HOME and 0700 runtime folder, which
    that user owns."""

    def __init__(self, name, artifacts=None, tray_host=True):
        super().__init__(name, artifacts=artifacts, tray_host=False)
        self.run_as = []
        self.user = None
        self._reached = {}

    def become_user(self):
        """From now on, started processes run as nobody (when root)."""
        if os.geteuid() != 0:
            return
        self.user = pwd.getpwnam("nobody")
        self.run_as = ["setpriv", "--reuid=%d" % self.user.pw_uid,
                       "--regid=%d" % self.user.pw_gid, "--clear-groups", "--"]
        os.chmod(self.root, 0o711)
        for sub in ("home", "home/.config", "runtime"):
            os.chown(os.path.join(self.root, sub), self.user.pw_uid, self.user.pw_gid)

    def give_home(self):
        """Hands what the harness wrote under HOME to the user."""
        if not self.user:
            return
        for base, _, files in os.walk(os.path.join(self.root, "home")):
            for path in [base] + [os.path.join(base, name) for name in files]:
                os.chown(path, self.user.pw_uid, self.user.pw_gid)

    def env(self, extra=None):
        env = super().env()
        env.pop("XDG_CONFIG_HOME", None)
        env["XDG_CONFIG_HOME"] = os.path.join(self.root, "home", ".config")
        if not self.display:
            env.pop("DISPLAY", None)
        # The sanitizers' suppression files, where the user can read them.
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if self.run_as and env.get(name) and "suppressions=" in env[name]:
                parts = env[name].split(":")
                for i, part in enumerate(parts):
                    key, _, value = part.partition("=")
                    if key == "suppressions" and value:
                        parts[i] = "suppressions=" + self.reachable(value)
                env[name] = ":".join(parts)
        env.update(extra or {})
        return env

    def _spawn(self, argv, log, env=None, **kwargs):
        return super()._spawn(self.run_as + list(argv), log, env=env, **kwargs)

    def _run(self, argv, check=True, timeout=10, input=None):
        return super()._run(self.run_as + list(argv), check=check, timeout=timeout, input=input)

    def start_session_bus(self):
        # The bus as the user: a bus lets in only its own user.
        address = "unix:path=%s" % os.path.join(self.root, "runtime", "bus")
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                           "--address=" + address], log="dbus")
        self.wait_until(lambda: os.path.exists(address[len("unix:path="):]), 10,
                        "the session bus")
        self.session_bus = address
        return bus

    def reachable(self, path):
        """The path, or a copy of it the unprivileged user can read and run
        (a checkout private to root is out of its reach)."""
        if not self.run_as:
            return path
        if path in self._reached:
            return self._reached[path]
        self._reached[path] = path
        if subprocess.run(self.run_as + ["test", "-r", path]).returncode == 0:
            return path
        target = copy_for_user(path, os.path.join(self.root, "for-the-user"))
        self._reached[path] = target
        return target


class SwayDesktop(UserDesktop):
    """A headless sway (with XWayland) in place of Xvfb, run with its
    session bus and everything on it as an unprivileged user: sway will not
    run as root."""

    TOOLS = ("sway", "swaymsg", "Xwayland", "waybar", "wtype", "grim", "wl-copy", "wl-paste",
             "setpriv", "dbus-daemon", "dbus-monitor", "gdbus", "xmessage")

    def __init__(self, name, artifacts=None, tray_host=True, pointer=None):
        super().__init__(name, artifacts=artifacts, tray_host=False)
        self.pointer_program = pointer
        self.wayland = None
        self.pointer = None

    def env(self, extra=None):
        env = super().env()
        if self.wayland:
            env.update({"WAYLAND_DISPLAY": self.wayland, "XDG_SESSION_TYPE": "wayland",
                        "SWAYSOCK": self.sway_socket()})
        env.update(extra or {})
        return env

    def _start_server(self):
        missing = missing_tools(self.TOOLS)
        if missing:
            raise CheckFailed("%s missing: run scripts/install-deps.sh" % ", ".join(missing))
        self.become_user()
        config = os.path.join(self.root, "sway.conf")
        with open(config, "w") as f:
            f.write(SWAY_CONFIG % {"width": self.screen[0], "height": self.screen[1]})
        os.chmod(config, 0o644)
        self.display = None
        self.start_session_bus()
        runtime = os.path.join(self.root, "runtime")
        self._spawn(["sway", "-c", config], log="sway",
                    env=self.env({"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1"}))

        def sockets():
            names = os.listdir(runtime)
            waylands = [n for n in names if re.match(r"^wayland-\d+$", n)]
            ipc = [n for n in names if n.startswith("sway-ipc.")]
            if waylands and ipc:
                self.wayland = waylands[0]
                return True
            return False

        self.wait_until(sockets, 15, "sway's sockets")
        shown = os.path.join(runtime, "xwayland-display")
        self.wait_until(lambda: os.path.exists(shown) and open(shown).read().strip(), 15,
                        "XWayland's display")
        self.display = open(shown).read().strip()
        self.wait_until(lambda: self._run(["xdpyinfo"], check=False).returncode == 0, 15,
                        "XWayland to answer")

    def sway_socket(self):
        runtime = os.path.join(self.root, "runtime")
        for name in os.listdir(runtime):
            if name.startswith("sway-ipc."):
                return os.path.join(runtime, name)
        return ""

    def screenshot(self, name, crop=None, scale=None):
        full = os.path.join(self.artifacts, name + ".png")
        with open(full, "wb") as f:
            f.write(self._run(["grim", "-"], timeout=20).stdout)
        if crop is not None:
            x, y, w, h = crop
            subprocess.run(["convert", full, "-crop", "%dx%d+%d+%d" % (w, h, max(0, x), max(0, y)),
                            "+repage", full], check=True, timeout=20)
        return full


class SwayHost:
    """sway with waybar's tray module (its own StatusNotifierWatcher and
    host), driven by a virtual pointer of our own, wtype and wl-clipboard."""

    def __init__(self, desk, native=False):
        self.desk = desk
        self.native = native
        self.name = "sway-native" if native else "sway-xwayland"
        if not native:
            # What X programs on XWayland read when they paste.
            self.read_x_clipboard = desk.read_clipboard

    def start(self):
        desk = self.desk
        folder = os.path.join(desk.root, "home", ".config", "waybar")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "config"), "w") as f:
            json.dump(WAYBAR_CONFIG, f)
        with open(os.path.join(folder, "style.css"), "w") as f:
            f.write(WAYBAR_STYLE)
        desk.give_home()
        desk._spawn(["waybar"], log="waybar")
        # The clicks waybar sends to the program's menu, to tell input the
        # bar lost from a choice the program did not act on.
        desk._spawn(["dbus-monitor", "--session",
                     "type='method_call',interface='com.canonical.dbusmenu'"], log="menu-events")
        desk.wait_until(lambda: self.work_area()[3] < desk.screen[1], 15,
                        "waybar to reserve its strip of the work area")
        desk.wait_until(lambda: "org.kde.StatusNotifierWatcher" in self.bus_names(), 15,
                        "waybar's StatusNotifierWatcher")
        if not desk.pointer_program:
            raise CheckFailed("--pointer (the virtual pointer client) is needed on sway")
        pointer = desk.reachable(desk.pointer_program)
        desk.pointer = desk._spawn([pointer] + [str(v) for v in desk.screen], log="pointer",
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        line = desk.pointer.stdout.readline().decode().strip()
        if line != "ready":
            raise CheckFailed("the virtual pointer did not start: %r %s"
                              % (line, desk._log_tail("pointer")))
        time.sleep(0.5)

    def program_env(self):
        if self.native:
            return {"QT_QPA_PLATFORM": "wayland"}
        return {"QT_QPA_PLATFORM": "xcb"}

    def command_prefix(self):
        return []

    def bus_names(self):
        return self.gdbus("--dest", "org.freedesktop.DBus", "--object-path", "/", "--method",
                          "org.freedesktop.DBus.ListNames").stdout.decode()

    def gdbus(self, *args):
        return self.desk._run(["gdbus", "call", "--session"] + list(args), check=False)

    def swaymsg(self, *args):
        out = self.desk._run(["swaymsg", "-r"] + list(args)).stdout.decode()
        return json.loads(out)

    # input
    def _pointer(self, line):
        pointer = self.desk.pointer
        pointer.stdin.write((line + "\n").encode())
        pointer.stdin.flush()
        answer = pointer.stdout.readline().decode().strip()
        if answer != "ok":
            raise CheckFailed("the virtual pointer answered %r to %r" % (answer, line))

    def click(self, point, kind="left"):
        x, y = point
        if kind == "double":
            self._pointer("double %d %d" % (x, y))
        else:
            self._pointer("click %d %d %s" % (x, y, kind))
        px, py, pw, ph = self.panel_rect()
        if kind != "right" and py <= y < py + ph:
            # Off the bar again: a pointer resting on the icon brings its
            # tooltip, a pop-up that takes the place of the bar's menu
            # when it comes while the menu opens.
            ax, ay, aw, ah = self.work_area()
            self.move((ax + 40, ay + 60))

    def move(self, point):
        self._pointer("move %d %d" % point)

    WTYPE_KEYS = {"Down": "Down", "Up": "Up", "Right": "Right", "Left": "Left",
                  "Return": "Return", "Escape": "Escape"}

    def key(self, *keys):
        # A new virtual keyboard's first keys are lost unless it waits a
        # little for its key map to take.
        args = ["wtype", "-s", "150"]
        for key in keys:
            args += ["-k", self.WTYPE_KEYS.get(key, key), "-s", "60"]
        self.desk._run(args)

    # clipboard
    def read_clipboard(self):
        try:
            result = self.desk._run(["wl-paste", "-n", "-t", "text/plain;charset=utf-8"],
                                    check=False, timeout=3)
        except subprocess.TimeoutExpired:
            return None
        return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None

    def set_clipboard(self, text):
        # wl-copy forks a child that serves the selection; it stays in the
        # process group, which the desktop ends.
        self.desk._spawn(["wl-copy", "--", text], log="wl-copy")
        self.desk.wait_until(lambda: self.read_clipboard() == text, 5, "the clipboard text")

    def screenshot(self, name, crop=None):
        return self.desk.screenshot(name, crop=crop)

    # the session's geometry
    def _tree(self):
        return self.swaymsg("-t", "get_tree")

    def work_area(self):
        for workspace in self.swaymsg("-t", "get_workspaces"):
            if workspace.get("visible"):
                r = workspace["rect"]
                return (r["x"], r["y"], r["width"], r["height"])
        return (0, 0) + tuple(self.desk.screen)

    def panel_rect(self):
        wx, wy, ww, wh = self.work_area()
        width, height = self.desk.screen
        if wy > 0:
            return (0, 0, width, wy)
        return (0, wy + wh, width, height - wy - wh)

    def windows(self, wm_class):
        found = []

        def walk(node):
            props = node.get("window_properties") or {}
            # A native Wayland program names itself by its desktop entry,
            # in reverse-DNS form ("example.quorvel.Tesserin"), or by its
            # class.
            app_id = (node.get("app_id") or "").lower()
            if node.get("type") in ("con", "floating_con") and (
                    props.get("class") == wm_class or app_id == wm_class.lower() or
                    app_id.endswith("." + wm_class.lower())):
                r = node["rect"]
                found.append(ShownWindow(node.get("name") or "", (r["x"], r["y"], r["width"],
                                                                  r["height"]),
                                         bool(node.get("visible")), bool(node.get("focused")),
                                         node.get("id")))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(self._tree())
        return found

    def focused(self):
        def walk(node):
            if node.get("focused"):
                return node.get("id")
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                got = walk(child)
                if got is not None:
                    return got
            return None

        return walk(self._tree())

    def start_other_window(self, title):
        # Dark, so that the host's white menus stand out.
        self.desk._spawn(["xmessage", "-bg", "#202020", "-fg", "#c0c0c0", title], log="xmessage")
        self.desk.wait_until(lambda: self.windows("Xmessage"), 10, "the other program's window")
        time.sleep(0.5)
        return self.focused()

    def menu(self, wm_class):
        """waybar's menus are pop-ups, which sway's tree does not list: a
        menu is the white on a screen kept dark (the other window's colours
        are dark, the bar is dark, the program's windows are hidden while
        its menu is used)."""
        shot = self.desk.screenshot("screen-now")
        region = self.menu_region
        if region is not None:
            # Where the bar's menu opens, beside its icon: the program's
            # own windows (the options dialog) stay out of it.
            x, y, w, h = region
            part = os.path.join(self.desk.root, "menu-region.png")
            subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                            part], check=True, timeout=20)
            shot = part
        box = white_box(shot)
        if box is None or box[2] <= 40 or box[3] <= 40:
            return None
        if region is not None:
            box = (box[0] + region[0], box[1] + region[1], box[2], box[3])
        return box

    menu_region = None

    def anchor_menus(self, icon):
        """Tells where the bar's menus open: from the icon toward the
        screen's middle, as wide as a menu and on the panel's inner side."""
        x, y, w, h = icon
        px, py, pw, ph = self.panel_rect()
        width, height = self.desk.screen
        left = max(0, x + w // 2 - 330)
        right = min(width, x + w // 2 + 330)
        if py > 0:
            self.menu_region = (left, 0, right - left, py)
        else:
            self.menu_region = (left, ph, right - left, height - ph)

    def menu_closed(self, wm_class, box):
        return self.menu(wm_class) is None

    def menu_clicks(self):
        """How many clicks on menu items waybar has sent so far (by Event
        or EventGroup)."""
        with open(os.path.join(self.desk.artifacts, "menu-events.log"), errors="replace") as log:
            return sum('"clicked"' in line for line in log)

    def click_menu_item(self, box, row, number=None):
        """Clicks the row-th item (from 0) of the menu in the box, and in
        its sub-menu the number-th (from 1). Keys do not reach waybar's
        menus on sway (its bar takes no keyboard), so the pointer does."""
        # waybar shows the menu first and fills it when the item's layout
        # comes: wait for its words.
        got = []

        def filled():
            got[:] = [self.desk.screenshot("menu-items")]
            got.append(text_rows(got[0], box))
            return len(got[1]) > row

        try:
            self.desk.wait_until(filled, 6, "the menu's items", interval=0.2)
        except CheckFailed:
            kept = os.path.join(self.desk.artifacts, "menu-unfilled-%s.png" % time.strftime("%H%M%S"))
            shutil.copyfile(got[0], kept)
            raise CheckFailed("the menu at %r shows %d items (%s)" % (box, len(got[1]), kept))
        shot, rows = got
        x = box[0] + box[2] // 3
        self._note("menu %r, its lines at %r: item %d%s" % (
            box, rows, row, "" if number is None else ", sub-menu item %d" % number))
        if number is None:
            self.click((x, rows[row]))
            return
        # A sub-menu opens as the pointer rests on its item (a click there
        # would close it again).
        self.move((x, rows[row]))
        found = []

        def opened():
            found[:] = [white_box(self.desk.screenshot("submenu"))]
            if found[0] is None:
                return False
            # Beside the menu, not only the highlight of its item.
            sx, _, sw, sh = found[0]
            return sh > 40 and (sx < box[0] - 40 or sx + sw > box[0] + box[2] + 40)
        try:
            self.desk.wait_until(opened, 2.5, "the sub-menu to open", interval=0.2)
        except CheckFailed:
            # GTK opens a sub-menu after the pointer has moved over its
            # item a while: move off the item and back onto it once.
            self._note("the sub-menu did not open: the pointer goes over its item again")
            self.move((x, rows[row - 1] if row > 0 else rows[row + 1]))
            time.sleep(0.3)
            self.move((x, rows[row]))
            self.desk.wait_until(opened, 3, "the sub-menu to open", interval=0.2)
        # The change is the sub-menu plus the highlighted item: the part
        # beside the menu.
        # The sub-menu: the white beside the menu, on the side it opened.
        picture = os.path.join(self.desk.artifacts, "submenu.png")
        left = found[0][0] < box[0]
        beside = (0, 0, box[0], self.desk.screen[1]) if left else \
            (box[0] + box[2], 0, self.desk.screen[0] - box[0] - box[2], self.desk.screen[1])
        part = os.path.join(self.desk.root, "beside-menu.png")
        bx, by, bw, bh = beside
        subprocess.run(["convert", picture, "-crop", "%dx%d+%d+%d" % (bw, bh, bx, by), "+repage",
                        part],
                       check=True, timeout=20)
        inner = white_box(part)
        if inner is None:
            raise CheckFailed("no sub-menu beside the menu at %r" % (box,))
        sub = (beside[0] + inner[0] + 2, max(0, inner[1]) + 2, inner[2] - 4,
               min(inner[3], self.desk.screen[1] - inner[1]) - 4)
        sub_rows = text_rows(picture, sub)
        if len(sub_rows) < number:
            raise CheckFailed("the sub-menu at %r shows %d items" % (sub, len(sub_rows)))
        self._note("sub-menu %r, its lines at %r" % (sub, sub_rows))
        # Along the item's line into the sub-menu, as a hand goes, so that
        # it stays open.
        self.move((sub[0] + sub[2] - 20 if sub[0] < box[0] else sub[0] + 20, rows[row]))
        time.sleep(0.2)
        self.click((sub[0] + sub[2] // 3, sub_rows[number - 1]))

    def _note(self, line):
        # Where the pointer went in the host's menus, for a failure's reader.
        with open(os.path.join(self.desk.artifacts, "menu-clicks.log"), "a") as log:
            log.write(line + "\n")

    def dismiss_menu(self):
        # A click away from the menu, on the bar's empty left end.
        px, py, pw, ph = self.panel_rect()
        self.click((px + 5, py + ph // 2))

    def panel_picture(self, name):
        return self.screenshot(name, crop=self.panel_rect())

    icon_strip = XHost.icon_strip
    icon_fuzz = XHost.icon_fuzz
    icon_thin = XHost.icon_thin
    icon = XHost.icon
    icon_gone = XHost.icon_gone


# --- GNOME and Plasma -----------------------------------------------------------------------

# A system bus of the session's own, with nobody on it: gnome-shell gives up
# without one (it asks logind for the session), and the machine's is no
# business of a check.
SYSTEM_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=%(socket)s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
"""


class SessionDesktop(UserDesktop):
    """An Xvfb display (the harness's, run as root) on which a desktop
    session runs as the unprivileged user: gnome-shell or kwin_x11 on it
    directly, or gnome-shell or kwin_wayland windowed on it, with XWayland
    for X programs. Real input (xdotool) and pictures (import) go to the
    Xvfb, which shows the whole screen of the session, also a nested one;
    what the session's X programs see (their windows, the clipboard, the
    focus) is on `display`, which a nested session sets to its XWayland."""

    def __init__(self, name, artifacts=None, tray_host=True):
        super().__init__(name, artifacts=artifacts, tray_host=False)
        self.outer = None
        self.session_env = {}      # what the session adds to every program's environment

    def _start_server(self):
        super()._start_server()    # the Xvfb, still as root
        self.outer = self.display
        self.become_user()

    def env(self, extra=None):
        env = super().env()
        env.update(self.session_env)
        env.update(extra or {})
        # None takes a variable away (QT_QPA_PLATFORM, for the program's own
        # choice of platform).
        return {key: value for key, value in env.items() if value is not None}

    def outer_env(self):
        env = Desktop.env(self)
        env["DISPLAY"] = self.outer
        env.pop("XAUTHORITY", None)
        return env

    # On the Xvfb, as root: the pointer, the keys and pictures of the screen
    # (which go to files of the harness's).
    OUTER_INPUT = ("mousemove", "click", "key", "mousedown", "mouseup", "getmouselocation",
                   "type")

    def _on_outer(self, argv):
        return argv[0] in ("import", "convert") or (
            argv[0] == "xdotool" and len(argv) > 1 and argv[1] in self.OUTER_INPUT)

    def _run(self, argv, check=True, timeout=10, input=None):
        if not self._on_outer(argv):
            return super()._run(argv, check=check, timeout=timeout, input=input)
        result = subprocess.run(list(argv), env=self.outer_env(), capture_output=True,
                                timeout=timeout, input=input)
        if check and result.returncode != 0:
            raise CheckFailed("%s failed (%d): %s" % (" ".join(argv), result.returncode,
                                                      result.stderr.decode(errors="replace")))
        return result

    def start_system_bus(self):
        socket = os.path.join(self.root, "runtime", "system_bus")
        config = os.path.join(self.root, "system-bus.conf")
        with open(config, "w") as f:
            f.write(SYSTEM_BUS_CONFIG % {"socket": socket})
        os.chmod(config, 0o644)
        self._spawn(["dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile"],
                    log="system-bus")
        self.wait_until(lambda: os.path.exists(socket), 10, "the private system bus")
        self.session_env["DBUS_SYSTEM_BUS_ADDRESS"] = "unix:path=" + socket

    def runtime_file(self, pattern):
        """The first file in the runtime folder whose name matches."""
        runtime = os.path.join(self.root, "runtime")
        for name in sorted(os.listdir(runtime)):
            if re.match(pattern, name):
                return os.path.join(runtime, name)
        return None


class ShellHost(XHost):
    """What GNOME's and Plasma's sessions share: the session as the user on
    a SessionDesktop, the program's items read over the session bus, and
    menus that the shell draws in its own scene (GNOME, and Plasma on
    Wayland), found as what changed on the screen beside the icon."""

    wayland = False
    xembed = False
    # Plasma moves the icons beside a new one by a pixel, and the shadow of
    # a tooltip or menu above the panel reaches into its top edge.
    icon_fuzz = "20%"
    icon_thin = 1
    # What a left click on the icon does on this host: shows the program's
    # window ("shows") or opens the item's menu ("menu").
    left_click = "shows"
    # Whether hovering the icon shows its tooltip.
    shows_tooltip = False

    def program_env(self):
        return {}

    def bus_names(self):
        return self.gdbus("--dest", "org.freedesktop.DBus", "--object-path", "/", "--method",
                          "org.freedesktop.DBus.ListNames").stdout.decode()

    def gdbus(self, *args):
        return self.desk._run(["gdbus", "call", "--session"] + list(args), check=False)

    def watch_bus(self):
        """Records the calls hosts make to items and their menus (for the
        table of gestures, and to tell a click the host never sent)."""
        self.desk._spawn(["dbus-monitor", "--session",
                          "type='method_call',interface='org.kde.StatusNotifierItem'",
                          "type='method_call',interface='com.canonical.dbusmenu'"],
                         log="host-calls")

    def host_calls(self):
        try:
            with open(os.path.join(self.desk.artifacts, "host-calls.log"), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def menu_clicks(self):
        return self.host_calls().count('"clicked"')

    def activations(self):
        return self.host_calls().count("member=Activate\n")

    def focused(self):
        # The active window as the window manager announces it: on XWayland
        # the X server's focus stays on a window while a Wayland one has it.
        out = self.desk._run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], check=False).stdout.decode()
        match = re.search(r"window id # (0x[0-9a-f]+)", out)
        if not match or int(match.group(1), 16) == 0:
            return None
        return str(int(match.group(1), 16))

    def start_other_window(self, title):
        # Dark, like the shell's menus' surroundings, and away from the
        # icon's corner, where the menus open.
        self.desk._spawn(["xmessage", "-geometry", "+200+420", "-bg", "#202020", "-fg", "#c0c0c0",
                          title], log="xmessage")

        def focused():
            shown = [w for w in self.windows("Xmessage") if w.visible]
            return shown and any(w.focused for w in shown)

        self.desk.wait_until(lambda: [w for w in self.windows("Xmessage") if w.visible], 15,
                             "the other program's window")
        try:
            self.desk.wait_until(focused, 4, "the other program's window to have the focus")
        except CheckFailed:
            # mutter now and then leaves a new window unfocused: a click on
            # its text (above its button) gives it the focus, as a user does.
            x, y, w, h = [w for w in self.windows("Xmessage") if w.visible][0].rect
            self.desk.click((x + w // 2, y + h // 3))
            self.desk.wait_until(focused, 5, "the other program's window to have the focus")
        time.sleep(1.0)
        return self.focused()

    def windows(self, wm_class):
        found = super().windows(wm_class)
        active = self.focused()
        for window in found:
            window.focused = active is not None and int(window.id, 16) == int(active)
        return found

    # menus the shell draws itself
    menu_reference = None
    icon_box = None

    def menu_region(self):
        """Where the host's menus and tooltips open: between the panel and
        the screen's other edge, on the icon's side."""
        px, py, pw, ph = self.panel_rect()
        width, height = self.desk.screen
        x = max(0, self.icon_box[0] - 420) if self.icon_box else 0
        if py == 0:
            return (x, ph + 1, width - x, height - ph - 1)
        return (x, 0, width - x, py)

    def anchor_menus(self, icon):
        self.icon_box = icon
        self.menu_reference = self.screenshot("menu-reference", crop=self.menu_region())

    def drawn(self, within=None, least=(100, 60)):
        """What the shell drew beside the icon since the reference picture
        (taken with nothing open there): its box, or None. A nested
        compositor draws the pointer into its window: changes smaller than
        `least` (the pointer, a highlight) do not count."""
        if self.menu_reference is None:
            return None
        rx, ry, rw, rh = self.menu_region()
        now = self.screenshot("menu-now", crop=(rx, ry, rw, rh))
        mask = os.path.join(self.desk.root, "menu-change.png")
        subprocess.run(["convert", self.menu_reference, now, "-compose", "difference",
                        "-composite", "-colorspace", "gray", "-threshold", "6%",
                        "-morphology", "Erode", "Square:5", "-morphology", "Dilate", "Square:5",
                        mask], check=True, timeout=20)
        if within is not None:
            x, y, w, h = within
            subprocess.run(["convert", mask, "-crop", "%dx%d+%d+%d" % (w, h, x - rx, y - ry),
                            "+repage", mask], check=True, timeout=20)
            rx, ry = x, y
        out = subprocess.run(["convert", mask, "-trim", "info:"], capture_output=True,
                             timeout=20).stdout.decode(errors="replace")
        match = re.search(r" (\d+)x(\d+) (\d+)x(\d+)\+(-?\d+)\+(-?\d+) ", out)
        if not match:
            return None
        w, h, _, _, x, y = (int(v) for v in match.groups())
        if w < least[0] or h < least[1]:
            return None
        return (rx + x, ry + y, w, h)

    def drawn_menu(self):
        return self.drawn()

    def menu(self, wm_class):
        if self.xembed:
            # The program's own menu, a window on the session's X display.
            return XHost.menu(self, wm_class)
        return self.drawn_menu()

    def menu_events(self):
        """The host's notices about the item's whole menu (id 0), in order:
        "opened", "closed"."""
        events = re.findall(r'member=Event\n\s+int32 (\d+)\n\s+string "(\w+)"', self.host_calls())
        return [kind for ident, kind in events if ident == "0"]

    def menu_closed(self, wm_class, box):
        if self.xembed:
            return XHost.menu_closed(self, wm_class, box)
        # The host says so (GNOME's extension and Plasma both do); or the
        # picture where the menu was: a window the choice opened (the
        # calendar, the options dialog) may show elsewhere in the region.
        events = self.menu_events()
        if events and events[-1] == "closed":
            return True
        return self.drawn(within=box, least=(40, 30)) is None

    def dismiss_menu(self):
        if self.xembed:
            return XHost.dismiss_menu(self)
        # Escape closes the innermost menu: a sub-menu first.
        for _ in range(3):
            self.desk.key("Escape")
            time.sleep(0.4)
            if self.drawn_menu() is None:
                return

    def click(self, point, kind="left"):
        self.desk.click(point, kind)
        px, py, pw, ph = self.panel_rect()
        if kind != "right" and py <= point[1] < py + ph:
            # Off the panel again: Plasma shows the icon's tooltip while the
            # pointer rests on it, where the next menu would open.
            time.sleep(0.3)
            ax, ay, aw, ah = self.work_area()
            self.desk.move((ax + aw // 3, ay + ah // 3))

    def key(self, *keys):
        # Keys go where the pointer is on the Xvfb (no window manager
        # there): into the session, which hands them to its focused window.
        self.desk.key(*keys)


class GnomeHost(ShellHost):
    """GNOME 43's gnome-shell with the AppIndicator extension (its
    StatusNotifierWatcher and host; it also hosts XEmbed icons): on the
    Xvfb itself (X11), or nested in a window on it (Wayland) with XWayland.
    The extension opens an item's menu on a left click and sends Activate
    once on a double-click; it shows no tooltip."""

    EXTENSION = "ubuntu-appindicators@ubuntu.com"
    TOOLS = ("gnome-shell", "gnome-extensions", "gsettings", "setpriv", "dbus-daemon",
             "dbus-monitor", "gdbus", "xmessage", "xprop")
    left_click = "menu"

    def __init__(self, desk, wayland=False, extension=True, xembed=False):
        super().__init__(desk)
        self.wayland = wayland
        self.extension = extension
        self.xembed = xembed
        self.name = "gnome-wayland" if wayland else "gnome-x11"
        if xembed:
            self.name += "-xembed"

    def gsettings(self, schema, key, value):
        self.desk._run(["gsettings", "set", schema, key, value])

    def start(self):
        desk = self.desk
        missing = missing_tools(self.TOOLS)
        if missing:
            raise CheckFailed("%s missing: run scripts/install-deps.sh" % ", ".join(missing))
        desk.start_session_bus()
        desk.start_system_bus()
        desk.session_env.update({"XDG_CURRENT_DESKTOP": "GNOME",
                                 "XDG_SESSION_TYPE": "wayland" if self.wayland else "x11"})
        # A quiet first start: no welcome, no blanking or locking while the
        # check runs, the extension (or none yet).
        self.gsettings("org.gnome.shell", "welcome-dialog-last-shown-version", "'999'")
        self.gsettings("org.gnome.desktop.session", "idle-delay", "uint32 0")
        self.gsettings("org.gnome.desktop.screensaver", "lock-enabled", "false")
        self.gsettings("org.gnome.desktop.interface", "enable-animations", "false")
        self.gsettings("org.gnome.desktop.notifications", "show-banners", "false")
        self.gsettings("org.gnome.shell", "enabled-extensions",
                       "['%s']" % self.EXTENSION if self.extension else "[]")
        self.watch_bus()
        if self.wayland:
            width, height = desk.screen
            desk._spawn(["gnome-shell", "--nested", "--wayland"], log="gnome-shell",
                        env=desk.env({"DISPLAY": desk.outer,
                                      "MUTTER_DEBUG_DUMMY_MODE_SPECS": "%dx%d" % (width, height)}))
            log = os.path.join(desk.artifacts, "gnome-shell.log")
            found = []

            def xwayland():
                with open(log, errors="replace") as f:
                    match = re.search(r"Using public X11 display (:\d+)", f.read())
                auth = desk.runtime_file(r"^\.mutter-Xwaylandauth\.")
                found[:] = [match.group(1) if match else None, auth]
                return match is not None and auth is not None

            desk.wait_until(xwayland, 40, "XWayland under gnome-shell")
            desk.display, auth = found
            desk.session_env["XAUTHORITY"] = auth
            wayland = desk.runtime_file(r"^wayland-\d+$")
            desk.session_env["WAYLAND_DISPLAY"] = os.path.basename(wayland)
        else:
            desk._spawn(["gnome-shell", "--x11", "--replace"], log="gnome-shell")
        desk.wait_until(lambda: "org.gnome.Shell" in self.bus_names(), 40, "gnome-shell")
        desk.wait_until(lambda: desk._run(["xdpyinfo"], check=False).returncode == 0, 20,
                        "the session's X display to answer")
        if self.extension:
            self.wait_watcher()
        # It starts in the overview.
        time.sleep(2.0)
        desk.move((desk.screen[0] // 2, desk.screen[1] // 2))
        desk.key("Escape")
        desk.wait_until(lambda: self.work_area()[1] > 0, 20, "the top bar's strip of the work area")
        time.sleep(1.0)

    def wait_watcher(self, timeout=20):
        self.desk.wait_until(lambda: "org.kde.StatusNotifierWatcher" in self.bus_names(), timeout,
                             "the extension's StatusNotifierWatcher")

    def enable_extension(self):
        self.desk._run(["gnome-extensions", "enable", self.EXTENSION])
        self.wait_watcher()

    def program_env(self):
        if self.xembed:
            from desktop import NO_SESSION_BUS
            return {"DBUS_SESSION_BUS_ADDRESS": NO_SESSION_BUS}
        # Tesserin's own choice: XWayland in a Wayland session.
        return {"QT_QPA_PLATFORM": None}

    def panel_rect(self):
        ax, ay, aw, ah = self.work_area()
        return (0, 0, self.desk.screen[0], ay)

    def icon_strip(self):
        # The top bar's right third, where the status icons are: its clock
        # in the middle changes each minute.
        x, y, w, h = self.panel_rect()
        return (x + w * 2 // 3, y, w - w * 2 // 3, h)



class PlasmaHost(ShellHost):
    """KDE Plasma 5.27: kwin_x11 on the Xvfb, or kwin_wayland windowed on it
    (with XWayland), and plasmashell with its default panel at the bottom,
    whose system tray hosts StatusNotifierItems and draws their menus
    (on X11 as windows of plasmashell's)."""

    shows_tooltip = True
    # Its sub-menus get their items only as they first open (see the flow).
    submenu_fills_late = True
    # It tells the item of each click (a double-click is two Activates).
    activates_each_click = True
    TOOLS = ("kwin_x11", "kwin_wayland", "plasmashell", "kded5", "wl-copy", "setpriv",
             "dbus-daemon", "dbus-monitor", "gdbus", "xmessage", "xprop")

    def __init__(self, desk, wayland=False):
        super().__init__(desk)
        self.wayland = wayland
        self.name = "plasma-wayland" if wayland else "plasma-x11"

    def start(self):
        desk = self.desk
        missing = missing_tools(self.TOOLS)
        if missing:
            raise CheckFailed("%s missing: run scripts/install-deps.sh" % ", ".join(missing))
        desk.start_session_bus()
        desk.session_env.update({"XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true",
                                 "KDE_SESSION_VERSION": "5",
                                 "XDG_SESSION_TYPE": "wayland" if self.wayland else "x11"})
        self.watch_bus()
        width, height = desk.screen
        # kded5 holds the StatusNotifierWatcher (a session starts it before
        # the shell; otherwise it comes only when something asks for it).
        self.start_kded = lambda: desk._spawn(["kded5"], log="kded5")
        if self.wayland:
            # Debian's kwin_wayland carries a file capability, which exec
            # refuses in a container: a copy without it runs.
            kwin = os.path.join(desk.root, "for-the-user", "kwin_wayland")
            os.makedirs(os.path.dirname(kwin), mode=0o755, exist_ok=True)
            os.chmod(os.path.dirname(kwin), 0o755)
            shutil.copyfile(shutil.which("kwin_wayland"), kwin)
            os.chmod(kwin, 0o755)
            # What kwin_wayland starts once XWayland is up tells its display
            # and ends: kwin starts it out of its own process group, where
            # the end of kwin's group would not reach a process left waiting.
            shown = os.path.join(desk.root, "runtime", "xwayland-display")
            tell = os.path.join(desk.root, "for-the-user", "tell-display")
            with open(tell, "w") as f:
                f.write('#!/bin/sh\necho "$DISPLAY $XAUTHORITY" > "%s"\n' % shown)
            os.chmod(tell, 0o755)
            desk._spawn([kwin, "--x11-display", desk.outer, "--width", str(width), "--height",
                         str(height), "--xwayland", "--socket", "wayland-0", "--no-lockscreen",
                         tell],
                        log="kwin", env=desk.env({"KWIN_COMPOSE": "Q", "DISPLAY": desk.outer,
                                                  "QT_QPA_PLATFORM": "wayland"}))
            desk.wait_until(lambda: os.path.exists(shown) and open(shown).read().strip(), 40,
                            "XWayland under kwin_wayland")
            display, _, auth = open(shown).read().strip().partition(" ")
            desk.display = display
            if auth:
                desk.session_env["XAUTHORITY"] = auth
            desk.session_env["WAYLAND_DISPLAY"] = "wayland-0"
            self.start_kded()
            desk._spawn(["plasmashell"], log="plasmashell",
                        env=desk.env({"QT_QPA_PLATFORM": "wayland"}))
        else:
            desk._spawn(["kwin_x11"], log="kwin")
            desk.wait_until(lambda: "org.kde.KWin" in self.bus_names(), 30, "kwin_x11")
            self.start_kded()
            desk._spawn(["plasmashell"], log="plasmashell")
        desk.wait_until(lambda: "org.kde.StatusNotifierWatcher" in self.bus_names(), 60,
                        "plasma's StatusNotifierWatcher")
        desk.wait_until(lambda: self.work_area()[3] < height, 60,
                        "the panel's strip of the work area")
        time.sleep(3.0)
        self.start_clipboard()

    def program_env(self):
        return {"QT_QPA_PLATFORM": None} if self.wayland else {}

    def panel_rect(self):
        ax, ay, aw, ah = self.work_area()
        width, height = self.desk.screen
        return (0, ay + ah, width, height - ay - ah)

    def icon_strip(self):
        # The tray's side of the panel, without the clock at its right end.
        x, y, w, h = self.panel_rect()
        return (x + w // 2, y, w // 2 - 160, h)

    def start_clipboard(self):
        # The clipboard's own icon joins the tray with the first text
        # copied, and the icons beside it slide: it comes before the
        # picture the program's icon is found against. On Wayland KWin
        # passes an X program's copy on only while it has the focus: a
        # Wayland one copies there.
        text = "a text copied before the program starts"
        if self.wayland:
            self.desk._spawn(["wl-copy", "--", text], log="wl-copy")
        else:
            self.set_clipboard(text)
        time.sleep(2.0)
