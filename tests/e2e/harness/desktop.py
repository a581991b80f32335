"""A private X desktop for end-to-end checks of a tray program.

One Desktop is one private Xvfb display (the server picks a free display
number itself, so checks running side by side never share one), a tray host
(trayer, an XEmbed notification area at the bottom right), and the programs
started on it, each with its own HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR.
It drives them with real input through xdotool, reads the clipboard with
xclip and takes screenshots with ImageMagick's import.

Every process it starts is ended when the Desktop is left (also when a check
fails or the harness is interrupted), and, should the harness itself be
killed, by the kernel (each child gets SIGTERM when its parent dies).

    with Desktop("my-check") as desk:
        prog = desk.start_program([path], env={"LANG": "de_DE.UTF-8"})
        icon = desk.find_docked_icon(prog.wm_class)
        desk.click(icon.center, "double")
        prog.expect(r"^dblclick$")
        text = desk.read_clipboard()
        desk.screenshot("icon", crop=icon.rect(margin=20))
"""

import argparse
import ctypes
import glob
import os
import queue
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import traceback

__all__ = ["Desktop", "Program", "Window", "CheckFailed", "run_checks", "without_tray_host"]

SCREEN = (1280, 800)
TRAY_HOST = ["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "request",
             "--height", "32", "--SetDockType", "true"]
# Qt should dock by XEmbed; with no session bus it neither looks for a
# StatusNotifierWatcher nor starts a bus of its own.
NO_SESSION_BUS = "unix:path=/nonexistent/tesserin-e2e-no-bus"

_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36


def copy_for_user(path, folder):
    """Copies a file (a program, a suppression list) into folder, which an
    unprivileged user can pass, and returns the copy. A program's own
    library folder (lib/NAME somewhere under the lib folder beside its
    folder, where Tesserin keeps the part it loads for its windows) goes
    along, in the same place beside the copy's folder."""
    name = os.path.basename(path)
    libs = os.path.join(os.path.dirname(os.path.abspath(path)), "..", "lib")
    own = [p for p in glob.glob(os.path.join(libs, "**", name), recursive=True)
           if os.path.isdir(p)]
    target = os.path.join(folder, "bin" if own else "", name)
    for made in (folder, os.path.dirname(target)):
        os.makedirs(made, mode=0o755, exist_ok=True)
        os.chmod(made, 0o755)
    shutil.copy2(path, target)
    os.chmod(target, 0o755)
    for library in own:
        copied = os.path.join(folder, "lib", os.path.relpath(library, libs))
        shutil.copytree(library, copied, dirs_exist_ok=True)
        for root, dirs, _ in os.walk(os.path.join(folder, "lib")):
            os.chmod(root, 0o755)
    return target


class CheckFailed(AssertionError):
    pass


# The file that marks a folder of logs and screenshots as the harness's own.
_ARTIFACTS_MARK = ".tesserin-artifacts"


def _ready_artifacts(wanted, name):
    """The folder for a run's logs and screenshots, ready and empty. Nothing
    the harness did not make is ever deleted: none asked for gives a new
    private temporary folder; a missing or empty folder is made or taken,
    and marked as the harness's; one it marked before is emptied of what an
    earlier run left there; any other folder that is not empty (a user's
    own) gets a new subfolder of its own, which the caller reads from
    desk.artifacts."""
    if not wanted:
        return tempfile.mkdtemp(prefix="tesserin-e2e-%s-" % name)
    folder = os.path.abspath(wanted)
    if os.path.lexists(folder) and not os.path.isdir(folder):
        raise CheckFailed("%s is not a folder: logs and screenshots cannot go there" % folder)
    os.makedirs(folder, exist_ok=True)
    entries = os.listdir(folder)
    if _ARTIFACTS_MARK in entries:
        for entry in entries:
            path = os.path.join(folder, entry)
            if entry == _ARTIFACTS_MARK:
                continue
            if os.path.isdir(path) and not os.path.islink(path):
                shutil.rmtree(path)
            else:
                os.unlink(path)
    elif entries:
        folder = tempfile.mkdtemp(prefix="tesserin-%s-" % name, dir=folder)
        print("%s holds files of its own: logs and screenshots go to %s" % (wanted, folder),
              file=sys.stderr)
    open(os.path.join(folder, _ARTIFACTS_MARK), "w").close()
    return folder


def _clear_stale_faketime_files():
    """The faketime wrapper names a semaphore and a shared-memory file after
    its own process id and removes them when it ends normally. One that is
    ended by a signal leaves them, and a later wrapper that gets the same id
    (ids are reused: 32768 of them here) fails with "sem_open: File exists"
    and never starts its program. Those of processes that have ended go."""
    try:
        names = os.listdir("/dev/shm")
    except OSError:
        return
    for name in names:
        for prefix in ("sem.faketime_sem_", "faketime_shm_"):
            pid = name[len(prefix):]
            if name.startswith(prefix) and pid.isdigit() and not os.path.exists("/proc/" + pid):
                try:
                    os.unlink(os.path.join("/dev/shm", name))
                except OSError:
                    pass


def _die_with_parent():
    # Runs in the child before exec: end it when the harness dies.
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)
    except OSError:
        pass


def _become_subreaper():
    # What a started process forks and leaves behind then stays a descendant
    # of the harness (instead of going to init), so it can be told from an
    # unrelated process that later got the same number.
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    except OSError:
        pass


def _group_members(pgid):
    """The processes of the group that descend from the harness, as
    {pid: (state, parent)}."""
    table = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        # After the name: state, parent, process group.
        table[int(entry)] = (fields[0], int(fields[1]), int(fields[2]))
    me = os.getpid()

    def descends(pid):
        for _ in range(64):
            pid = table.get(pid, ("", 0, 0))[1]
            if pid == me:
                return True
            if pid <= 1:
                return False
        return False

    return {pid: (state, parent) for pid, (state, parent, group) in table.items()
            if group == pgid and descends(pid)}


class Window:
    """A window as xwininfo -tree lists it, with its absolute position."""

    def __init__(self, wid, name, res_name, res_class, width, height, x, y, depth, parent):
        self.id = wid
        self.name = name
        self.res_name = res_name
        self.res_class = res_class
        self.width = width
        self.height = height
        self.x = x
        self.y = y
        self.depth = depth
        self.parent = parent
        self.children = []

    @property
    def center(self):
        return (self.x + self.width // 2, self.y + self.height // 2)

    def rect(self, margin=0):
        return (self.x - margin, self.y - margin,
                self.width + 2 * margin, self.height + 2 * margin)

    def descendants(self):
        for child in self.children:
            yield child
            yield from child.descendants()

    def __repr__(self):
        return "Window(%s %r %r %dx%d+%d+%d)" % (self.id, self.name, self.res_class,
                                                  self.width, self.height, self.x, self.y)


_TREE_LINE = re.compile(
    r"^(?P<indent>\s*)(?P<id>0x[0-9a-f]+) (?:\"(?P<name>.*)\"|\(has no name\)): "
    r"\((?:\"(?P<rname>.*?)\" \"(?P<rclass>.*?)\")?\)\s+"
    r"(?P<w>\d+)x(?P<h>\d+)\+-?\d+\+-?\d+\s+\+(?P<x>-?\d+)\+(?P<y>-?\d+)\s*$")


class Program:
    """A program started on the desktop: its output lines, its input, its end."""

    def __init__(self, desktop, argv, process, log_path):
        self.desktop = desktop
        self.argv = argv
        self.process = process
        self.log_path = log_path
        self.wm_class = os.path.basename(argv[0])
        self.wrapped = False     # started under a wrapper such as faketime
        self.lines = []          # every output line so far
        self._read = 0           # lines consumed by expect()
        self._queue = queue.Queue()
        self._reader = threading.Thread(target=self._read_output, daemon=True)
        self._reader.start()

    def _read_output(self):
        for raw in self.process.stdout:
            self._queue.put(raw.decode("utf-8", "replace").rstrip("\n"))
        self._queue.put(None)

    def _pump(self, timeout):
        try:
            line = self._queue.get(timeout=timeout)
        except queue.Empty:
            return False
        if line is not None:
            self.lines.append(line)
        return line is not None

    def send(self, line):
        """Writes one line to the program's standard input."""
        self.process.stdin.write((line + "\n").encode("utf-8"))
        self.process.stdin.flush()

    def expect(self, pattern, timeout=5.0):
        """Waits for the next output line matching the pattern, skipping
        earlier unmatched lines; returns the match."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while True:
            while self._read < len(self.lines):
                line = self.lines[self._read]
                self._read += 1
                match = regex.search(line)
                if match:
                    return match
            remaining = deadline - time.monotonic()
            if remaining <= 0 or (not self._pump(remaining) and self.process.poll() is not None
                                  and self._queue.empty()):
                raise CheckFailed("no line matching %r within %.1fs; output so far:\n  %s\n%s" % (
                    pattern, timeout, "\n  ".join(self.lines), self.stderr_tail()))

    def mark(self):
        """The position after the lines seen so far (for new_lines)."""
        self.drain(0.0)
        return len(self.lines)

    def drain(self, quiet=0.2):
        """Collects output until none has come for `quiet` seconds."""
        while self._pump(quiet):
            pass

    def new_lines(self, mark, quiet=0.3):
        """The lines after the mark, once output has been quiet a while."""
        self.drain(quiet)
        return self.lines[mark:]

    def stderr_tail(self, count=30):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                tail = log.read().splitlines()[-count:]
        except OSError:
            return ""
        return "standard error of %s:\n  %s" % (self.wm_class, "\n  ".join(tail))

    def running(self):
        return self.process.poll() is None

    def own_pid(self, timeout=5.0):
        """The process id of the program itself. Under faketime the started
        process is faketime, which runs the program as its child and ends
        with the child's status."""
        if not self.wrapped:
            return self.process.pid
        found = []

        def child():
            found[:] = [pid for pid, (state, parent) in _group_members(self.process.pid).items()
                        if parent == self.process.pid and state != "Z"]
            return bool(found)

        Desktop.wait_until(child, timeout, "the program under faketime to start")
        return found[0]

    def signal(self, number):
        """Sends a signal to the program itself (not to a wrapper around it)."""
        os.kill(self.own_pid(), number)

    def wait(self, timeout=5.0):
        return self.process.wait(timeout)


class Desktop:
    def __init__(self, name, artifacts=None, screen=SCREEN, tray_host=True, server_args=()):
        self.name = name
        # More arguments of the X server ("-extension", "XTEST").
        self.server_args = list(server_args)
        # Where logs and screenshots go; made ready (see _ready_artifacts) at start.
        self.artifacts = artifacts
        self.screen = screen
        self.want_tray_host = tray_host
        self.display = None
        self.root = None
        self.processes = []      # every Popen started, in order
        self.programs = []
        self.tray_host = None
        self.session_bus = None  # the address, once start_session_bus() ran
        self._previous_handlers = {}

    # --- start and end ---------------------------------------------------

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        _become_subreaper()
        # SIGTERM (ctest's timeout, a user's kill) ends the check by the same
        # road as a failure, so the cleanup runs.
        for sig in (signal.SIGTERM, signal.SIGHUP):
            self._previous_handlers[sig] = signal.signal(sig, self._on_signal)
        for tool in ("Xvfb", "xdpyinfo", "xwininfo", "xdotool", "xclip", "import", "convert"):
            if not shutil.which(tool):
                raise CheckFailed("%s is missing: run scripts/install-deps.sh" % tool)
        self.artifacts = _ready_artifacts(self.artifacts, self.name)
        self.root = tempfile.mkdtemp(prefix="tesserin-e2e-%s-" % self.name)
        for sub in ("home", "home/.config", "runtime"):
            os.makedirs(os.path.join(self.root, sub), exist_ok=True)
        os.chmod(os.path.join(self.root, "runtime"), 0o700)
        self._start_server()
        if self.want_tray_host:
            self.start_tray_host()

    def _on_signal(self, signum, frame):
        raise SystemExit("stopped by signal %d" % signum)

    def _start_server(self):
        # TESSERIN_E2E_DISPLAYS=200-249 keeps the displays within those numbers
        # (on a machine shared with people who pick theirs by hand); by
        # default the server takes the first free number.
        wanted = os.environ.get("TESSERIN_E2E_DISPLAYS", "")
        match = re.match(r"^(\d+)-(\d+)$", wanted.strip())
        numbers = range(int(match.group(1)), int(match.group(2)) + 1) if match else [None]
        for number in numbers:
            if self._try_server(number):
                break
        else:
            raise CheckFailed("Xvfb did not start on any of the displays %s: %s"
                              % (wanted, self._log_tail("xvfb")))
        self._wait_until(lambda: self._run(["xdpyinfo"], check=False).returncode == 0, 10,
                         "display %s to answer" % self.display)

    def _try_server(self, number):
        """Starts Xvfb on that display (on a free one for None); False when
        that display is taken."""
        read_fd, write_fd = os.pipe()
        width, height = self.screen
        server = self._spawn(["Xvfb"] + ([":%d" % number] if number is not None else [])
                             + ["-displayfd", str(write_fd), "-screen", "0",
                                "%dx%dx24" % (width, height), "-nolisten", "tcp", "-noreset"]
                             + self.server_args,
                             log="xvfb", pass_fds=(write_fd,))
        os.close(write_fd)
        answer = b""
        deadline = time.monotonic() + 10
        with os.fdopen(read_fd, "rb", buffering=0) as pipe:
            while not answer.endswith(b"\n") and time.monotonic() < deadline:
                if not select.select([pipe], [], [], 0.2)[0]:
                    continue
                chunk = pipe.read(16)
                if not chunk:
                    break
                answer += chunk
        if not answer.strip().isdigit():
            if number is None:
                server.poll()
                raise CheckFailed("Xvfb did not start: %s" % self._log_tail("xvfb"))
            self._end(server)
            self.processes.remove(server)
            return False
        self.display = ":" + answer.strip().decode()
        return True

    def stop(self):
        """Ends every process this desktop started, newest first."""
        for process in reversed(self.processes):
            self._end(process)
        self.processes.clear()
        for program in self.programs:
            for stream in (program.process.stdin, program.process.stdout):
                try:
                    if stream:
                        stream.close()
                except OSError:
                    pass
        if self.root:
            shutil.rmtree(self.root, ignore_errors=True)
            self.root = None
        for sig, handler in self._previous_handlers.items():
            signal.signal(sig, handler)
        self._previous_handlers.clear()

    @staticmethod
    def _end(process, grace=3.0):
        """Ends the process and whatever it forked: each started process leads
        a process group of its own, and what it forked stays in that group,
        also after the process itself has ended (xclip's serving child)."""
        def ended():
            # Zombies have ended; the harness collects its own below.
            return process.poll() is not None and all(
                state == "Z" for state, _ in _group_members(process.pid).values())

        for sig in (signal.SIGTERM, signal.SIGKILL):
            if ended():
                break
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                pass
            deadline = time.monotonic() + grace
            while not ended() and time.monotonic() < deadline:
                time.sleep(0.02)
        me = os.getpid()
        for pid, (state, parent) in _group_members(process.pid).items():
            if state == "Z" and parent == me and pid != process.pid:
                try:
                    os.waitpid(pid, os.WNOHANG)
                except ChildProcessError:
                    pass

    # --- processes -------------------------------------------------------------

    def env(self, extra=None):
        """The environment of a program on this desktop."""
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "XDG_", "DBUS_", "WAYLAND_"))}
        env.update({
            "DISPLAY": self.display,
            "HOME": os.path.join(self.root, "home"),
            "XDG_CONFIG_HOME": os.path.join(self.root, "home", ".config"),
            "XDG_RUNTIME_DIR": os.path.join(self.root, "runtime"),
            "DBUS_SESSION_BUS_ADDRESS": self.session_bus or NO_SESSION_BUS,
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "0",
            "NO_AT_BRIDGE": "1",
        })
        env.update(extra or {})
        return env

    def _spawn(self, argv, log, env=None, stdin=subprocess.DEVNULL, stdout=None, pass_fds=()):
        log_path = os.path.join(self.artifacts, log + ".log")
        with open(log_path, "ab") as log_file:
            process = subprocess.Popen(
                argv, env=env or (self.env() if self.display else dict(os.environ)),
                stdin=stdin, stdout=stdout if stdout is not None else log_file, stderr=log_file,
                start_new_session=True, preexec_fn=_die_with_parent, pass_fds=pass_fds,
                close_fds=True)
        self.processes.append(process)
        return process

    def _log_tail(self, log, count=20):
        try:
            with open(os.path.join(self.artifacts, log + ".log"), errors="replace") as f:
                return "\n  ".join(f.read().splitlines()[-count:])
        except OSError:
            return "(no log)"

    def _run(self, argv, check=True, timeout=10, input=None):
        result = subprocess.run(argv, env=self.env(), capture_output=True, timeout=timeout,
                                input=input)
        if check and result.returncode != 0:
            raise CheckFailed("%s failed (%d): %s" % (" ".join(argv), result.returncode,
                                                      result.stderr.decode(errors="replace")))
        return result

    def start_program(self, argv, env=None, faketime=None, log=None):
        """Starts a program on this desktop with its standard input and output
        piped to the harness. env adds to (or overrides) the desktop's
        environment; faketime runs it at a shifted clock (e.g.
        "2026-12-14 23:59:58", the clock keeps running)."""
        command = list(argv)
        if faketime:
            _clear_stale_faketime_files()
            command = ["faketime", faketime] + command
        name = log or os.path.basename(argv[0])
        process = self._spawn(command, log=name, env=self.env(env), stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE)
        program = Program(self, list(argv), process, os.path.join(self.artifacts, name + ".log"))
        program.wrapped = bool(faketime)
        self.programs.append(program)
        return program

    def end_program(self, program, timeout=3.0):
        """Asks the program to end (SIGTERM), forcing it (SIGKILL) after the
        timeout; returns its exit status."""
        self._end(program.process, grace=timeout)
        return program.process.returncode

    # --- the session bus ---------------------------------------------------------

    def start_session_bus(self):
        """Starts a private D-Bus session bus; programs started from now on
        use it (before, they have none). Returns its address."""
        address = "unix:path=%s" % os.path.join(self.root, "bus")
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                           "--address=" + address, "--print-address=1"],
                          log="dbus", env=self.env(), stdout=subprocess.PIPE)
        ready = select.select([bus.stdout], [], [], 10)[0]
        line = bus.stdout.readline().decode().strip() if ready else ""
        if not line:
            raise CheckFailed("dbus-daemon did not start: %s" % self._log_tail("dbus"))
        self.session_bus = line
        return line

    def dbus_call(self, destination, path, method, *args, timeout=5.0):
        """Calls a method on the session bus and waits for the reply (dbus-send
        syntax for the arguments: "int32:10", "string:x")."""
        return self._run(["dbus-send", "--session", "--print-reply", "--reply-timeout=%d"
                          % int(timeout * 1000), "--dest=" + destination, path, method]
                         + list(args), timeout=timeout + 5).stdout.decode(errors="replace")

    # --- X resources ----------------------------------------------------------

    def merge_resources(self, text):
        """Merges X resources into the display's (xrdb -merge); programs
        started afterwards read them, e.g. "Xft.dpi: 120" for a screen of
        120 pixels per inch."""
        if not shutil.which("xrdb"):
            raise CheckFailed("xrdb is missing: run scripts/install-deps.sh")
        self._run(["xrdb", "-merge"], input=text.encode("utf-8"))

    # --- the tray host -----------------------------------------------------------

    def start_tray_host(self):
        if not shutil.which(TRAY_HOST[0]):
            raise CheckFailed("trayer is missing: run scripts/install-deps.sh")
        self.tray_host = self._spawn(TRAY_HOST, log="trayer")
        self._wait_until(lambda: self.tray_panel() is not None, 10, "the tray host's panel")

    def kill_tray_host(self):
        """Ends the tray host (as a crash of the shell would) and waits until
        its panel is gone."""
        if self.tray_host is not None:
            self._end(self.tray_host)
            self.processes.remove(self.tray_host)
            self.tray_host = None
        self._wait_until(lambda: self.tray_panel() is None, 10, "the tray panel to go")

    def tray_panel(self):
        for window in self.windows():
            if window.name == "panel" and window.res_class == "trayer":
                return window
        return None

    # --- windows ---------------------------------------------------------------------

    def windows(self):
        """The top-level windows (each with its children), from xwininfo -root -tree."""
        # A window that goes while xwininfo walks the tree (a tooltip hiding)
        # makes it fail with BadWindow or BadDrawable: walk it again.
        for attempt in range(5):
            result = self._run(["xwininfo", "-root", "-tree"], check=attempt == 4)
            if result.returncode == 0:
                break
            time.sleep(0.02)
        out = result.stdout.decode("utf-8", "replace")
        roots, stack = [], []
        for line in out.splitlines():
            match = _TREE_LINE.match(line)
            if not match:
                continue
            depth = len(match.group("indent"))
            while stack and stack[-1].depth >= depth:
                stack.pop()
            parent = stack[-1] if stack else None
            window = Window(match.group("id"), match.group("name"), match.group("rname"),
                            match.group("rclass"), int(match.group("w")), int(match.group("h")),
                            int(match.group("x")), int(match.group("y")), depth, parent)
            (parent.children if parent else roots).append(window)
            stack.append(window)
        return roots

    def _info(self, window):
        return self._run(["xwininfo", "-id", window.id], check=False).stdout.decode(errors="replace")

    def viewable(self, window):
        return "Map State: IsViewable" in self._info(window)

    def override_redirect(self, window):
        """Whether the window places itself (pop-up menus, tooltips)."""
        return "Override Redirect State: yes" in self._info(window)

    def docked_icons(self, wm_class=None):
        """The icon windows docked in the tray panel, of one program if given."""
        panel = self.tray_panel()
        if panel is None:
            return []
        return [w for w in panel.descendants()
                if w.res_class and (wm_class is None or w.res_class == wm_class)]

    def find_docked_icon(self, wm_class=None, timeout=5.0, other_than=None, settle=0.3):
        """Waits until an icon of the program is docked and shown; returns its
        window. For a short while after the tray maps a new icon, Qt does not
        yet take the pointer's events on it (seen: clicks lost within the
        first 100 ms), so the icon must have been shown for `settle` seconds."""
        found = []
        first_seen = {}

        def docked():
            icons = [w for w in self.docked_icons(wm_class) if w.id != other_than
                     and w.width > 1 and self.viewable(w)]
            now = time.monotonic()
            for w in icons:
                first_seen.setdefault((w.id, w.x, w.y, w.width, w.height), now)
            found[:] = [w for w in icons
                        if now - first_seen[(w.id, w.x, w.y, w.width, w.height)] >= settle]
            return bool(found)

        self._wait_until(docked, timeout + settle,
                         "an icon of %s in the tray" % (wm_class or "a program"))
        return found[0]

    def wait_no_docked_icon(self, wm_class=None, timeout=5.0):
        self._wait_until(lambda: not self.docked_icons(wm_class), timeout,
                         "the icon of %s to leave the tray" % (wm_class or "any program"))

    def shown_windows(self, wm_class):
        """The program's viewable top-level windows (menus, tooltips, forms)."""
        return [w for w in self.windows() if w.res_class == wm_class and self.viewable(w)]

    def window_type(self, window):
        out = self._run(["xprop", "-id", window.id, "_NET_WM_WINDOW_TYPE"], check=False)
        return out.stdout.decode(errors="replace")

    def wait_for_window(self, wm_class, kind=None, timeout=5.0):
        """Waits for a shown top-level window of the program; kind is part of
        its _NET_WM_WINDOW_TYPE (e.g. "POPUP_MENU", "TOOLTIP", "NORMAL")."""
        found = []

        def shown():
            found[:] = [w for w in self.shown_windows(wm_class)
                        if kind is None or ("_NET_WM_WINDOW_TYPE_" + kind) in self.window_type(w)]
            return bool(found)

        self._wait_until(shown, timeout, "a %s window of %s" % (kind or "shown", wm_class))
        return found[0]

    def wait_for_popup(self, wm_class, timeout=5.0):
        """Waits for a shown pop-up menu of the program: a window that places
        itself and is not a tooltip (Qt marks a parentless menu's window as
        a normal one, so its type does not tell)."""
        found = []

        def shown():
            found[:] = [w for w in self.shown_windows(wm_class) if self.override_redirect(w)
                        and "_NET_WM_WINDOW_TYPE_TOOLTIP" not in self.window_type(w)]
            return bool(found)

        self._wait_until(shown, timeout, "a pop-up menu of %s" % wm_class)
        return found[0]

    def wait_popup_closed(self, wm_class, timeout=5.0, settle=0.4):
        """Waits until no pop-up menu of the program shows, and then a little:
        for about 200 ms after its menu closed, a Qt program here takes no
        press on its tray icon (seen: right clicks lost at 200 ms, none at 250)."""
        self._wait_until(lambda: not [w for w in self.shown_windows(wm_class)
                                      if self.override_redirect(w)], timeout,
                         "the pop-up menu of %s to close" % wm_class)
        time.sleep(settle)

    # --- input ---------------------------------------------------------------------------

    CLICKS = {
        "left": ["click", "1"],
        "double": ["click", "--repeat", "2", "--delay", "60", "1"],
        "middle": ["click", "2"],
        "right": ["click", "3"],
    }

    def move(self, point):
        """Moves the pointer to the point, with real motion even when it is
        there already: after a pop-up menu closes, Qt takes a press without
        motion for no press on the window beneath."""
        x, y = point
        if self.pointer() == (x, y):
            self._run(["xdotool", "mousemove", "--sync", str(x + 1), str(y)])
        self._run(["xdotool", "mousemove", "--sync", str(x), str(y)])

    def click(self, point, kind="left"):
        """Moves the pointer to the point and clicks: left, double, middle or right."""
        self.move(point)
        self._run(["xdotool"] + self.CLICKS[kind])

    def hover(self, point, settle=1.2):
        """Rests the pointer on the point (arriving with a small move, as a
        hand does) long enough for a tooltip to show."""
        self.move((point[0] - 2, point[1] - 1))
        time.sleep(0.05)
        self.move(point)
        time.sleep(settle)

    def show_tooltip(self, wm_class, point, tries=3):
        """Hovers over the point until the program's tooltip shows; returns
        its window. A busy machine may let the first rest pass without one
        (the pointer's arrival seen before the window took it): the pointer
        then leaves and comes back."""
        for attempt in range(tries):
            self.hover(point)
            try:
                return self.wait_for_window(wm_class, "TOOLTIP", timeout=3.0)
            except CheckFailed:
                if attempt == tries - 1:
                    raise
                self.move((point[0] - 60, point[1] - 60))
                time.sleep(0.5)

    def key(self, *keys):
        """Presses keys (xdotool names: Down, Return, Escape, ctrl+c)."""
        self._run(["xdotool", "key", "--delay", "30"] + list(keys))

    def type_text(self, text):
        """Types the text, key by key, into the window that has the focus."""
        self._run(["xdotool", "type", "--delay", "30", text])

    def press(self, point, button=1):
        """Moves the pointer to the point and holds a mouse button down."""
        self.move(point)
        self._run(["xdotool", "mousedown", str(button)])

    def release(self, button=1):
        self._run(["xdotool", "mouseup", str(button)])

    def pointer(self):
        out = self._run(["xdotool", "getmouselocation", "--shell"]).stdout.decode()
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"])

    # --- clipboard -------------------------------------------------------------------------

    def read_clipboard(self, selection="clipboard", timeout=3.0):
        """The text on the clipboard now, None when nobody holds it. On X11 the
        text lives in the program that copied it: read it while it runs."""
        try:
            result = self._run(["xclip", "-o", "-selection", selection, "-t", "UTF8_STRING"],
                               check=False, timeout=timeout)
        except subprocess.TimeoutExpired:
            return None
        if result.returncode != 0:
            return None
        return result.stdout.decode("utf-8", "replace")

    def set_clipboard(self, text, selection="clipboard"):
        """Puts text on the clipboard, held by an xclip that this desktop ends."""
        path = os.path.join(self.root, "clip-%d.txt" % len(self.processes))
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        # xclip forks a child that serves the selection; it stays in this
        # process group, which stop() ends.
        self._spawn(["xclip", "-selection", selection, "-i", path], log="xclip")
        self._wait_until(lambda: self.read_clipboard(selection) == text, 5, "the clipboard text")

    # --- pictures ----------------------------------------------------------------------------

    def screenshot(self, name, crop=None, scale=None):
        """Saves the screen (or the crop rectangle x, y, w, h) as
        <artifacts>/<name>.png and returns the path."""
        full = os.path.join(self.artifacts, name + "-full.png")
        self._run(["import", "-window", "root", full], timeout=20)
        path = os.path.join(self.artifacts, name + ".png")
        if crop is None and scale is None:
            os.replace(full, path)
            return path
        args = ["convert", full]
        if crop is not None:
            x, y, w, h = crop
            x, y = max(0, x), max(0, y)
            args += ["-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage"]
        if scale:
            args += ["-scale", "%d%%" % (scale * 100)]
        self._run(args + [path], timeout=20)
        os.remove(full)
        return path

    def pixel(self, point):
        """The colour at a screen point as (r, g, b), 8 bits each."""
        full = os.path.join(self.root, "pixel.png")
        self._run(["import", "-window", "root", "-crop", "1x1+%d+%d" % point, "+repage", full],
                  timeout=20)
        out = self._run(["convert", full, "-depth", "8", "txt:-"]).stdout.decode()
        match = re.search(r"\((\d+),(\d+),(\d+)", out.splitlines()[-1])
        return tuple(int(v) for v in match.groups())

    # --- waiting -------------------------------------------------------------------------------

    @staticmethod
    def wait_until(condition, timeout, what, interval=0.05):
        """Polls the condition until it holds; fails the check after the timeout."""
        Desktop._wait_until(condition, timeout, what, interval)

    @staticmethod
    def _wait_until(condition, timeout, what, interval=0.05):
        deadline = time.monotonic() + timeout
        while True:
            if condition():
                return
            if time.monotonic() >= deadline:
                raise CheckFailed("timed out after %.1fs waiting for %s" % (timeout, what))
            time.sleep(interval)


def without_tray_host(check):
    """Marks a check whose desktop starts with no tray host: the check starts
    one (start_tray_host) when it wants it."""
    check.tray_host = False
    return check


def run_checks(checks, prefix, description, add_arguments=None):
    """The main of a check script: parses --program (made absolute),
    --artifacts and the check's name (or "all"), plus what add_arguments adds
    to the parser; runs each check on a Desktop of its own, its artifacts in
    <artifacts>/<prefix><name>; prints one line per check and returns the
    exit status (1 when any failed)."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", default=None)
    if add_arguments:
        add_arguments(parser)
    parser.add_argument("check", choices=sorted(checks) + ["all"])
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    names = sorted(checks) if args.check == "all" else [args.check]
    failed = 0
    for name in names:
        # A check whose desktop is known to misbehave now and then, for
        # reasons of its own (see the check), may ask for a second attempt on
        # a fresh desktop; each failed attempt is printed.
        attempts = getattr(checks[name], "attempts", 1)
        for attempt in range(1, attempts + 1):
            artifacts = os.path.join(args.artifacts, prefix + name) if args.artifacts else None
            if artifacts and attempt > 1:
                artifacts += "-attempt%d" % attempt
            started = time.monotonic()
            try:
                # A check may want another kind of desktop (a sway session).
                kind = getattr(checks[name], "desktop", Desktop)
                options = getattr(checks[name], "desktop_options", lambda args: {})(args)
                with kind((prefix or "check-") + name, artifacts=artifacts,
                          tray_host=getattr(checks[name], "tray_host", True), **options) as desk:
                    checks[name](desk, args)
            except Exception as error:  # a failed check, or a tool that failed under it
                detail = error if isinstance(error, CheckFailed) else traceback.format_exc()
                last = attempt == attempts
                print("%s %s (%.1fs, attempt %d of %d): %s" % (
                    "FAIL" if last else "RETRY", name, time.monotonic() - started, attempt,
                    attempts, detail))
                if last:
                    failed += 1
            else:
                print("ok   %s (%.1fs)" % (name, time.monotonic() - started))
                break
    return 1 if failed else 0
