"""The benchmark report: start-up, memory, idle cost, copying, formatting and
the command line of Tesserin, each measured against a floor in the same run.

The floor (tray_floor) is a Qt Widgets program that docks one fixed tray
icon and does nothing else. This machine is shared, so every figure that has
a floor is told as a ratio to it, with the median and the spread (min..max)
of several runs. The programs run on private X displays (Xvfb) with a real
tray host (trayer), as in the end-to-end checks, and are driven with real
input (XTEST, the extension xdotool uses).

    python3 bench/report.py --build build            # the full report
    python3 bench/report.py --build build --quick    # a smoke run (< 1 min)

It prints one table and writes it as JSON to <build>/bench/report.json.
"""

import argparse
import contextlib
import ctypes
import datetime
import json
import os
import platform
import statistics
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e", "harness"))
from desktop import CheckFailed, Desktop  # noqa: E402
from xfast import IS_VIEWABLE, X11, XTST, XClassHint, XWindowAttributes  # noqa: E402

TESSERIN_CLASS = "Tesserin"
FLOOR_CLASS = "TrayFloor"


# --- X11 through ctypes --------------------------------------------------------
# xwininfo and xdotool start a process per question (several milliseconds
# each); the latencies measured here are tens of milliseconds, so the report
# asks the X server itself, with XTEST for input, through the harness's Xlib
# functions (xfast). Its own connection reads a window's class afresh each
# time, since the programs it starts and ends on one display may be given
# window ids that an ended one had, and its input is flushed, not synced, so
# that a latency starts when the press leaves.

class XConnection:
    """One connection to a desktop's X server."""

    def __init__(self, display):
        self.dpy = X11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise CheckFailed("cannot open display %s" % display)
        self.root = X11.XDefaultRootWindow(self.dpy)
        self.clipboard = X11.XInternAtom(self.dpy, b"CLIPBOARD", 0)
        self.own_window = X11.XCreateSimpleWindow(self.dpy, self.root, 0, 0, 1, 1, 0, 0, 0)

    def close(self):
        X11.XCloseDisplay(self.dpy)

    def children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        kids, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not X11.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent),
                               ctypes.byref(kids), ctypes.byref(count)):
            return []
        result = [kids[n] for n in range(count.value)]
        if kids:
            X11.XFree(kids)
        return result

    def wm_class(self, window):
        hint = XClassHint()
        if not X11.XGetClassHint(self.dpy, window, ctypes.byref(hint)):
            return None
        value = (ctypes.string_at(hint.res_class).decode(errors="replace")
                 if hint.res_class else None)
        for pointer in (hint.res_name, hint.res_class):
            if pointer:
                X11.XFree(pointer)
        return value

    def attributes(self, window):
        attrs = XWindowAttributes()
        if not X11.XGetWindowAttributes(self.dpy, window, ctypes.byref(attrs)):
            return None
        return attrs

    def viewable(self, window):
        attrs = self.attributes(window)
        return attrs is not None and attrs.map_state == IS_VIEWABLE

    def popups(self, wm_class):
        """The program's shown pop-up menus: windows that place themselves,
        taller than a tooltip."""
        found = []
        for window in self.children(self.root):
            attrs = self.attributes(window)
            if (attrs and attrs.map_state == IS_VIEWABLE and attrs.override_redirect
                    and attrs.height > 60 and self.wm_class(window) == wm_class):
                found.append(window)
        return found

    def docked_icon(self, panel, wm_class):
        """The program's icon window in the tray panel once it is shown."""
        for socket in self.children(panel):
            for window in self.children(socket):
                if self.wm_class(window) == wm_class:
                    attrs = self.attributes(window)
                    if attrs and attrs.map_state == IS_VIEWABLE and attrs.width > 1:
                        return window
        return None

    def selection_owner(self):
        return X11.XGetSelectionOwner(self.dpy, self.clipboard)

    def take_clipboard(self):
        """Makes a window of the report the clipboard's owner, so that a copy
        shows as a change of owner."""
        X11.XSetSelectionOwner(self.dpy, self.clipboard, self.own_window, 0)
        X11.XSync(self.dpy, 0)
        return self.selection_owner() == self.own_window

    def move(self, point):
        # Real motion before every press: a press without motion after a
        # pop-up closed counts for no window with Qt.
        x, y = point
        XTST.XTestFakeMotionEvent(self.dpy, -1, x + 1, y, 0)
        XTST.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        X11.XSync(self.dpy, 0)

    def click(self, button=1):
        XTST.XTestFakeButtonEvent(self.dpy, button, 1, 0)
        XTST.XTestFakeButtonEvent(self.dpy, button, 0, 0)
        X11.XFlush(self.dpy)

    def key(self, name):
        code = X11.XKeysymToKeycode(self.dpy, X11.XStringToKeysym(name.encode()))
        XTST.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        XTST.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        X11.XFlush(self.dpy)


def poll(condition, timeout, interval=0.0005):
    """Polls until the condition holds; returns the time it did, None on timeout."""
    deadline = time.monotonic() + timeout
    while True:
        if condition():
            return time.monotonic()
        if time.monotonic() > deadline:
            return None
        time.sleep(interval)


# --- the process, through /proc --------------------------------------------------

def memory_kib(pid):
    """(resident, proportional) set size in KiB."""
    rss = pss = None
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1])
    with open("/proc/%d/smaps_rollup" % pid) as f:
        for line in f:
            if line.startswith("Pss:"):
                pss = int(line.split()[1])
    return rss, pss


def cost(pid):
    """(processor ns, voluntary switches, involuntary switches, {thread: ns},
    page faults)
    summed over the process's threads. A voluntary switch is the process
    going to sleep; each one is followed by a wake-up."""
    total_ns = vol = nonvol = 0
    threads = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        base = "/proc/%d/task/%s/" % (pid, tid)
        try:
            with open(base + "schedstat") as f:
                ns = int(f.read().split()[0])
            with open(base + "comm") as f:
                name = f.read().strip()
            with open(base + "status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        vol += int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches:"):
                        nonvol += int(line.split()[1])
        except OSError:
            continue
        total_ns += ns
        threads[name] = threads.get(name, 0) + ns
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # Minor and major page faults of the whole process.
    faults = int(fields[7]) + int(fields[9])
    return total_ns, vol, nonvol, threads, faults


# --- statistics ------------------------------------------------------------------

def summary(values):
    values = [v for v in values if v is not None]
    if not values:
        return None
    return {"median": statistics.median(values), "min": min(values), "max": max(values),
            "runs": len(values), "values": values}


def ratio(a, b):
    if not a or not b or not b["median"]:
        return None
    return a["median"] / b["median"]


# --- the measurements -----------------------------------------------------------------

class Bench:
    def __init__(self, args):
        self.args = args
        self.build = os.path.abspath(args.build)
        self.tesserin = os.path.join(self.build, "app", "tesserin")
        self.floor = os.path.join(self.build, "bench", "tray_floor")
        self.artifacts = os.path.join(self.build, "bench",
                                      "artifacts-quick" if args.quick else "artifacts")
        self.results = {}
        self.notes = []

    def program(self, which):
        return (self.tesserin, TESSERIN_CLASS) if which == "tesserin" else (self.floor, FLOOR_CLASS)

    def desktop(self, name):
        return Desktop("bench-" + name, artifacts=os.path.join(self.artifacts, name))

    # Start-up to the docked icon, and memory 3 s after start.
    def startup_and_memory(self):
        runs = {"tesserin": [], "floor": []}
        with self.desktop("startup") as desk:
            x = XConnection(desk.display)
            panel = int(desk.tray_panel().id, 16)
            # Start-up is short and the machine's noise large: it takes three
            # times the runs; memory is read in the first of them.
            for run in range(self.args.runs * 3):
                # Alternate which goes first, so that a trend of the machine's
                # load falls on both alike.
                order = ["floor", "tesserin"] if run % 2 == 0 else ["tesserin", "floor"]
                for which in order:
                    path, wm_class = self.program(which)
                    started = time.monotonic()
                    prog = desk.start_program([path], log="%s-%d" % (which, run))
                    docked = poll(lambda: x.docked_icon(panel, wm_class), 10)
                    if docked is None:
                        raise CheckFailed("%s did not dock: %s" % (which, prog.stderr_tail()))
                    figures = {"startup_ms": (docked - started) * 1000,
                               "rss_kib": None, "pss_kib": None}
                    if run < self.args.runs:
                        time.sleep(max(0.0, started + 3.0 - time.monotonic()))
                        figures["rss_kib"], figures["pss_kib"] = memory_kib(prog.process.pid)
                    runs[which].append(figures)
                    desk.end_program(prog)
                    desk.wait_no_docked_icon(wm_class)
            x.close()
        for key in ("startup_ms", "rss_kib", "pss_kib"):
            self.results[key] = {which: summary([r[key] for r in runs[which]]) for which in runs}

    # Idle cost: each program alone on a desktop of its own (a re-docked
    # icon makes the tray host lay out its other icons anew), sampled
    # through /proc by a thread while the other measurements run elsewhere.
    def start_idle(self, stack):
        self.idle = []
        for run in range(self.args.idle_runs):
            for which in ("floor", "tesserin"):
                desk = stack.enter_context(self.desktop("idle-%s-%d" % (which, run)))
                path, wm_class = self.program(which)
                started = time.monotonic()
                prog = desk.start_program([path])
                self.idle.append({"which": which, "pid": prog.process.pid, "started": started,
                                  "samples": [], "desk": desk, "class": wm_class})
        for entry in self.idle:
            entry["desk"].find_docked_icon(entry["class"], timeout=10, settle=0)
        self.idle_stop = threading.Event()
        self.idle_thread = threading.Thread(target=self._sample_idle, daemon=True)
        self.idle_thread.start()

    def _sample_idle(self):
        begin = self.args.idle_start
        end = begin + self.args.idle_window
        while not self.idle_stop.is_set():
            now = time.monotonic()
            pending = False
            for entry in self.idle:
                since = now - entry["started"]
                if begin <= since <= end + 0.2:
                    try:
                        entry["samples"].append((since,) + cost(entry["pid"]))
                    except OSError:
                        pass   # ended early: the report fails elsewhere
                if since < end + 0.2:
                    pending = True
            if not pending:
                return
            time.sleep(0.1)

    def finish_idle(self):
        self.idle_thread.join()
        tick_interval = 30.0
        # The timer is coarse: a tick may come up to 5 % of its interval
        # early or late, and each counts from the last.
        tick_windows = [(tick_interval - 3.0, tick_interval + 3.5),
                        (2 * tick_interval - 4.0, 2 * tick_interval + 4.5)]
        per = {"floor": [], "tesserin": []}
        for entry in self.idle:
            samples = entry["samples"]
            if len(samples) < 2:
                continue
            first, last = samples[0], samples[-1]
            fig = {"seconds": last[0] - first[0],
                   "cpu_ms": (last[1] - first[1]) / 1e6,
                   "wakeups": last[2] - first[2],
                   "preempted": last[3] - first[3],
                   "between_cpu_ms": 0.0, "between_wakeups": 0, "ticks": []}
            for window in tick_windows:
                inside = [s for s in samples if window[0] <= s[0] <= window[1]]
                before = [s for s in samples if s[0] < window[0]]
                if inside and before:
                    start = before[-1]
                    stop = inside[-1]
                    fig["ticks"].append({"cpu_ms": (stop[1] - start[1]) / 1e6,
                                         "wakeups": stop[2] - start[2],
                                         "faults": stop[5] - start[5]})
            for a, b in zip(samples, samples[1:]):
                if any(w[0] <= b[0] and a[0] <= w[1] for w in tick_windows):
                    continue
                fig["between_cpu_ms"] += (b[1] - a[1]) / 1e6
                fig["between_wakeups"] += b[2] - a[2]
            threads_delta = {name: (ns - first[4].get(name, 0)) / 1e6
                             for name, ns in last[4].items()}
            fig["threads_cpu_ms"] = threads_delta
            per[entry["which"]].append(fig)
        self.results["idle_raw"] = per
        for key in ("cpu_ms", "wakeups", "between_cpu_ms", "between_wakeups"):
            self.results["idle_" + key] = {which: summary([f[key] for f in per[which]])
                                           for which in per}
        for n, name in ((0, "tick1"), (1, "tick2")):
            for key in ("cpu_ms", "faults"):
                self.results["idle_%s_%s" % (name, key)] = {
                    which: summary([f["ticks"][n][key] for f in per[which]
                                    if len(f["ticks"]) > n]) for which in per}
        # The floor wakes once of its own about 30 s after start (a timer of
        # Qt's); what that lone wake-up costs is what waking an idle Qt
        # process costs on this machine, the least a tick can cost.
        self.results["idle_lone_wakeup_cpu_ms"] = {
            "tesserin": self.results["idle_tick2_cpu_ms"]["tesserin"],
            "floor": self.results["idle_tick1_cpu_ms"]["floor"]}

    # Copying and showing: real clicks on the docked icon.
    def copying_and_actions(self):
        with self.desktop("actions") as desk:
            x = XConnection(desk.display)
            prog = desk.start_program([self.tesserin])
            icon_window = desk.find_docked_icon(TESSERIN_CLASS, timeout=10)
            icon = icon_window.center
            self._copy_latency(desk, x, icon)
            main = self._first_show(desk, x, icon)
            self._show_latency(x, icon, main)
            self._actions(desk, x, prog, icon, main)
            desk.end_program(prog)
            x.close()

    def _copy_latency(self, desk, x, icon):
        latencies = []
        for run in range(self.args.runs + 2):
            if not x.take_clipboard():
                raise CheckFailed("could not take the clipboard")
            x.move(icon)
            x.click()
            time.sleep(0.06)   # as xdotool's double-click: 60 ms between the clicks
            pressed = time.monotonic()
            x.click()
            copied = poll(lambda: x.selection_owner() != x.own_window, 3)
            if copied is None:
                raise CheckFailed("a double-click copied nothing")
            text = desk.read_clipboard()
            if not text:
                raise CheckFailed("the clipboard holds no text after a double-click")
            latencies.append((copied - pressed) * 1000)
            time.sleep(0.6)    # past the double-click interval
        # The first two warm the path (the clipboard's first use).
        self.results["copy_ms"] = {"tesserin": summary(latencies[2:])}
        self.results["copy_first_ms"] = {"tesserin": summary(latencies[:2])}
        self.copied_text = text

    def _toggle(self, x, icon, main, nudge, want_shown, timeout=2.0):
        """Clicks the icon until the window is shown (or hidden); returns the
        milliseconds from the press to the change."""
        for attempt in range(3):
            x.move((icon[0] + nudge, icon[1]))
            pressed = time.monotonic()
            x.click()
            done = poll(lambda: x.viewable(main) == want_shown, timeout)
            if done is not None:
                return (done - pressed) * 1000
            time.sleep(0.5)
        raise CheckFailed("the window did not %s" % ("show" if want_shown else "hide"))

    def _first_show(self, desk, x, icon):
        """The main window, shown by a first click: parked, it has not been
        shown (nor made) before."""
        x.move(icon)
        x.click()

        def shown():
            return [w for w in desk.windows() if w.res_class == TESSERIN_CLASS
                    and w.name == "Tesserin" and w.width > 1 and desk.viewable(w)]
        main = poll(shown, 2, 0.05) and shown()
        if not main:
            raise CheckFailed("no main window of Tesserin")
        time.sleep(0.6)
        return int(main[0].id, 16)

    def _show_latency(self, x, icon, main):
        # Each click shows or hides the window.
        latencies = []
        for run in range(self.args.runs + 1):
            if x.viewable(main):
                self._toggle(x, icon, main, 0, False)
                time.sleep(0.6)
            latencies.append(self._toggle(x, icon, main, 0, True))
            time.sleep(0.6)
        self.results["show_ms"] = {"tesserin": summary(latencies[1:])}

    def _popup(self, desk, x, icon, nudge):
        """Right-clicks the icon until its menu shows; returns the menu window."""
        for attempt in range(4):
            x.move((icon[0] + nudge, icon[1]))
            x.click(3)
            found = []
            if poll(lambda: found.extend(x.popups(TESSERIN_CLASS)) or found, 1.0):
                self.menu = found[0]
                return
            # A press soon after a menu closed is lost: try again.
            time.sleep(0.3)
        raise CheckFailed("the tray menu did not open")

    def _escape(self, x, window, what):
        """Presses Escape until the window closes."""
        for attempt in range(6):
            x.key("Escape")
            if poll(lambda: not x.viewable(window), 0.5) is not None:
                return
        raise CheckFailed("the %s did not close" % what)

    def _actions(self, desk, x, prog, icon, main):
        """Shows and hides the window, opens the tray menu and the options
        dialog, each `rounds` times; memory is read after a warm-up and after
        each block of rounds."""
        self.menu = None
        dialog = None
        pid = prog.process.pid
        checkpoints = []
        rounds = self.args.rounds
        warm = min(5, rounds)
        blocks = 5 if rounds - warm >= 5 else 1
        marks = {warm + (rounds - warm) * (b + 1) // blocks for b in range(blocks)}
        started = time.monotonic()
        for n in range(1, rounds + 1):
            nudge = 6 if n % 2 else -6
            if x.viewable(main):
                self._toggle(x, icon, main, nudge, False)
            self._toggle(x, icon, main, -nudge, True)
            self._toggle(x, icon, main, nudge, False)
            self._popup(desk, x, icon, -nudge)
            self._escape(x, self.menu, "tray menu")
            time.sleep(0.25)
            self._popup(desk, x, icon, nudge)
            for key in ("Up", "Up", "Up", "Return"):
                x.key(key)
            if dialog is None:
                found = []
                desk.wait_until(lambda: found.extend(
                    w for w in desk.shown_windows(TESSERIN_CLASS) if w.name == "Options")
                    or found, 5, "the options dialog")
                dialog = int(found[0].id, 16)
            elif poll(lambda: x.viewable(dialog), 3) is None:
                raise CheckFailed("the options dialog did not open")
            # The dialog takes the keyboard focus a moment after it maps.
            self._escape(x, dialog, "options dialog")
            time.sleep(0.25)
            if n == warm or n in marks:
                time.sleep(1.0)
                rss, pss = memory_kib(pid)
                checkpoints.append({"round": n, "rss_kib": rss, "pss_kib": pss})
        base = checkpoints[0]
        growth = [b["rss_kib"] - a["rss_kib"] for a, b in zip(checkpoints, checkpoints[1:])]
        self.results["actions"] = {
            "rounds": rounds, "seconds": time.monotonic() - started, "checkpoints": checkpoints,
            "rss_after_kib": checkpoints[-1]["rss_kib"], "pss_after_kib": checkpoints[-1]["pss_kib"],
            "rss_growth_kib": checkpoints[-1]["rss_kib"] - base["rss_kib"],
            "pss_growth_kib": checkpoints[-1]["pss_kib"] - base["pss_kib"]}
        self.results["rss_block_growth_kib"] = {"tesserin": summary(growth)}

    def formatter(self):
        path = os.path.join(self.build, "bench", "format_bench")
        out = os.path.join(self.build, "bench", "format_bench%s.json"
                           % ("-quick" if self.args.quick else ""))
        argv = ["taskset", "-c", "0", path, "--benchmark_filter=BM_FormatAllSix",
                "--benchmark_repetitions=%d" % self.args.runs,
                "--benchmark_min_time=%s" % ("0.05" if self.args.quick else "0.5"),
                "--benchmark_out=" + out, "--benchmark_out_format=json"]
        subprocess.run(argv, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(out) as f:
            data = json.load(f)
        rates = [b["items_per_second"] / 1e6 for b in data["benchmarks"]
                 if b.get("run_type") == "iteration"]
        self.results["formats_m_per_s"] = {"tesserin": summary(rates)}

    # One tick on its own: bench/tick_bench runs Tesserin's windows with the
    # timer ticking each second, its icon docked, pinned to one core like
    # the formatter (a tick that lands on the other core finds its caches
    # cold and costs twice as much, which is the machine, not the tick).
    def ticks(self):
        count = 4 if self.args.quick else 20
        path = os.path.join(self.build, "bench", "tick_bench")
        core = str(os.cpu_count() - 1)
        for which, extra in (("tesserin", []), ("floor", ["empty"])):
            with self.desktop("ticks-" + which) as desk:
                prog = desk.start_program(["taskset", "-c", core, path, str(count)] + extra,
                                          log="tick_bench-" + which)
                figures = []
                for _ in range(count):
                    match = prog.expect(
                        r'^\{"handler_ms": ([0-9.]+), "cycle_ms": ([0-9.]+)\}$',
                        timeout=count + 30)
                    figures.append((float(match.group(1)), float(match.group(2))))
                desk.end_program(prog)
            self.results.setdefault("tick_handler_ms", {})[which] = summary(
                [f[0] for f in figures])
            self.results.setdefault("tick_cycle_ms", {})[which] = summary(
                [f[1] for f in figures])

    # tesserin --type: from the command's start to the last of 30 characters
    # in a focused text field, 20 runs, by the end-to-end checks' own timing
    # (tests/e2e/type_checks.py): on Xvfb through XTEST, and on headless sway
    # through the virtual keyboard, with a keyboard on the seat and without.
    def typing(self):
        script = os.path.join(HERE, "..", "tests", "e2e", "type_checks.py")
        keys = {"X11": "type_x11_ms", "sway, a keyboard on the seat": "type_sway_ms",
                "sway, no keyboard on the seat before": "type_sway_keyboardless_ms"}
        for check in ("x11_timing", "sway_timing"):
            result = subprocess.run(
                [sys.executable, "-B", script, "--program", self.tesserin,
                 "--receiver", os.path.join(self.build, "tests", "e2e", "type_receiver"),
                 "--artifacts", self.artifacts, check],
                capture_output=True, text=True, timeout=300)
            path = os.path.join(self.artifacts, "type_" + check, "timing.jsonl")
            if result.returncode != 0 or not os.path.exists(path):
                self.notes.append("%s: %s" % (check, result.stdout.strip()[-300:]))
                continue
            with open(path) as f:
                for line in f:
                    entry = json.loads(line)
                    if entry["where"] in keys:
                        self.results[keys[entry["where"]]] = {"tesserin": summary(entry["ms"])}

    # The command line: tesserin --print and --help against bench/date_floor,
    # a QtCore program that writes today's date with the locale's month name
    # as --print does, turn about, each run from its start to its end; then
    # tesserin --copy with an instance running, from the command's start to
    # its end (the text is on the clipboard then). On a desktop, as from a
    # key binding: the display is there, and left alone.
    def command_line(self):
        count = 3 if self.args.quick else 40
        floor = os.path.join(self.build, "bench", "date_floor")
        with self.desktop("command-line") as desk:
            env = desk.env({"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": ""})

            def took(argv):
                began = time.perf_counter()
                result = subprocess.run(argv, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True, timeout=30)
                ms = (time.perf_counter() - began) * 1000
                if result.returncode != 0:
                    raise CheckFailed("%s ended with %d: %s" % (
                        " ".join(argv), result.returncode, result.stderr.strip()))
                return ms

            runs = {"print": [], "help": [], "floor": []}
            for run in range(count):
                order = [("floor", [floor]), ("print", [self.tesserin, "--print"]),
                         ("help", [self.tesserin, "--help"])]
                for which, argv in (order if run % 2 == 0 else order[::-1]):
                    runs[which].append(took(argv))
            for which in ("print", "help"):
                self.results[which + "_ms"] = {"tesserin": summary(runs[which]),
                                               "floor": summary(runs["floor"])}
            prog = desk.start_program([self.tesserin], env=env)
            desk.find_docked_icon(TESSERIN_CLASS, timeout=10)
            copies = [took([self.tesserin, "--copy", "yyyy-mm-dd"]) for _ in range(count)]
            self.results["command_copy_ms"] = {"tesserin": summary(copies)}
            desk.end_program(prog)

    def run(self):
        os.makedirs(self.artifacts, exist_ok=True)
        began = time.monotonic()
        self.command_line()
        self.typing()
        self.formatter()
        self.ticks()
        self.startup_and_memory()
        with contextlib.ExitStack() as stack:
            self.start_idle(stack)
            self.copying_and_actions()
            self.finish_idle()
        self.results["total_seconds"] = time.monotonic() - began


# --- the table ---------------------------------------------------------------------

def fmt(value, digits=1):
    if value is None:
        return "-"
    return ("%%.%df" % digits) % value


def spread(s, digits=1):
    if not s:
        return "-"
    return "%s (%s..%s)" % (fmt(s["median"], digits), fmt(s["min"], digits), fmt(s["max"], digits))


# Start-up and memory at start as multiples of the floor's.
STARTUP_BUDGET = 1.2
RSS_BUDGET = 1.1
PSS_BUDGET = 1.25


def table(r, quick):
    rows = []
    verdicts = []

    def row(name, key, budget, holds, digits=1, floor=True):
        t = r[key].get("tesserin")
        f = r[key].get("floor") if floor else None
        q = ratio(t, f) if floor else None
        ok = holds(t, f, q) if t else None
        verdicts.append(ok)
        rows.append("| %s | %s | %s | %s | %s | %s |" % (
            name, spread(t, digits), spread(f, digits) if floor else "-",
            ("%.2f" % q) if q else "-", budget, {True: "yes", False: "NO", None: "-"}[ok]))

    rows.append("| Figure | Tesserin median (min..max) | Floor median (min..max) "
                "| Ratio | Budget | Holds |")
    rows.append("|---|---|---|---|---|---|")
    row("Start-up to docked icon, ms", "startup_ms", "<= %g x floor" % STARTUP_BUDGET,
        lambda t, f, q: q <= STARTUP_BUDGET)
    row("RSS 3 s after start, KiB", "rss_kib", "<= %g x floor" % RSS_BUDGET,
        lambda t, f, q: q <= RSS_BUDGET, 0)
    row("PSS 3 s after start, KiB", "pss_kib", "<= %g x floor" % PSS_BUDGET,
        lambda t, f, q: q <= PSS_BUDGET, 0)
    a = r["actions"]
    noise = max(256, (r["rss_kib"]["tesserin"]["max"] - r["rss_kib"]["tesserin"]["min"]))
    ok = a["rss_growth_kib"] <= noise
    verdicts.append(ok)
    rows.append("| RSS after %d x (show+hide, menu, options), KiB | %d (growth %+d after the "
                "warm-up; PSS %d, %+d) | %s | %s | no growth beyond noise (%d KiB) | %s |" % (
                    a["rounds"], a["rss_after_kib"], a["rss_growth_kib"], a["pss_after_kib"],
                    a["pss_growth_kib"], fmt(r["rss_kib"]["floor"]["median"], 0),
                    "%.2f" % (a["rss_after_kib"] / r["rss_kib"]["floor"]["median"]),
                    noise, "yes" if ok else "NO"))
    row("RSS growth per block of rounds, KiB", "rss_block_growth_kib", "~0", lambda t, f, q:
        t["median"] <= noise, 0, floor=False)
    row("Idle %d s: processor time, ms" % r["idle_seconds"], "idle_cpu_ms", "-",
        lambda t, f, q: None, 2)
    row("Idle: wake-ups (voluntary switches)", "idle_wakeups", "-", lambda t, f, q: None, 0)
    row("Idle between ticks: processor time, ms", "idle_between_cpu_ms", "0 beyond floor",
        lambda t, f, q: t["max"] <= max(f["max"], 0.05), 2)
    row("Idle between ticks: wake-ups", "idle_between_wakeups", "0 beyond floor",
        lambda t, f, q: t["max"] <= f["max"], 0)
    row("First tick (re-docks the icon), processor ms", "idle_tick1_cpu_ms", "-",
        lambda t, f, q: None, 3)
    row("A later tick after 30 s idle, waking included, processor ms", "idle_tick2_cpu_ms",
        "-", lambda t, f, q: None, 3)
    row("That tick, page faults", "idle_tick2_faults", "-", lambda t, f, q: None, 0)
    row("That tick vs the floor's lone wake-up after idle, processor ms",
        "idle_lone_wakeup_cpu_ms", "-", lambda t, f, q: None, 3)
    row("One tick on its own: the handler, processor ms", "tick_handler_ms", "<= 0.5 ms",
        lambda t, f, q: t["median"] <= 0.5, 3, floor=False)
    row("One tick each second, wake-up to sleep (floor: an empty tick), processor ms",
        "tick_cycle_ms", "-", lambda t, f, q: None, 3)
    row("Double-click to text on clipboard, ms", "copy_ms", "<= 30 ms",
        lambda t, f, q: t["median"] <= 30, 1, floor=False)
    row("Click to window viewable, ms", "show_ms", "<= 50 ms",
        lambda t, f, q: t["median"] <= 50, 1, floor=False)
    row("FormatDateTime, million formats/s (one core)", "formats_m_per_s", ">= 4",
        lambda t, f, q: t["median"] >= 4, 2, floor=False)
    # A seat with no keyboard at all (headless sway) waits 100 ms on purpose,
    # for the programs to take up the new one: told, not budgeted.
    for name, key, budget in (("X11", "type_x11_ms", 100), ("sway", "type_sway_ms", 100),
                              ("sway, no keyboard on the seat before",
                               "type_sway_keyboardless_ms", None)):
        r.setdefault(key, {})
        row("tesserin --type to the last of 30 characters, %s, ms" % name, key,
            "<= %d ms" % budget if budget else "-",
            lambda t, f, q, budget=budget: t["median"] <= budget if budget else None, 1,
            floor=False)
    row("tesserin --print to its end, ms (floor: a QtCore program writing the date)",
        "print_ms", "<= 1.3 x floor", lambda t, f, q: q <= 1.3)
    row("tesserin --help to its end, ms (the same floor)", "help_ms", "<= 1.3 x floor",
        lambda t, f, q: q <= 1.3)
    row("tesserin --copy with an instance running, start to end, ms", "command_copy_ms",
        "<= 30 ms", lambda t, f, q: t["median"] <= 30, 1, floor=False)
    return rows, verdicts


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--quick", action="store_true",
                        help="a smoke run: one run each, a short idle window, few actions")
    parser.add_argument("--out", help="where to write the JSON "
                        "(default <build>/bench/report.json)")
    args = parser.parse_args()
    if args.quick:
        args.runs, args.idle_runs, args.rounds = 1, 1, 2
        args.idle_start, args.idle_window = 2.0, 4.0
    else:
        args.runs, args.idle_runs, args.rounds = 5, 5, 200
        # 65 s without input from 3 s after start: the ticks at 30 and 60 s
        # fall in it.
        args.idle_start, args.idle_window = 3.0, 65.0
    bench = Bench(args)
    bench.run()
    r = bench.results
    r["idle_seconds"] = int(args.idle_window)
    rows, verdicts = table(r, args.quick)
    r["meta"] = {"date": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"),
                 "cores": os.cpu_count(), "machine": platform.machine(),
                 "load_average": os.getloadavg(), "quick": args.quick,
                 "copied_text": getattr(bench, "copied_text", None)}
    r["table"] = rows
    r["all_budgets_hold"] = all(v is not False for v in verdicts)
    out = args.out or os.path.join(bench.build, "bench", "report.json")
    with open(out, "w") as f:
        json.dump(r, f, indent=1, default=str)
    print("Benchmarks, %s, %d cores (load average %.2f); %d runs each (start-up %d), "
          "%.0f s in all" % (
        r["meta"]["date"], r["meta"]["cores"], r["meta"]["load_average"][0], args.runs, args.runs * 3,
        r["total_seconds"]))
    print("\n".join(rows))
    print("\nJSON: %s" % out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
