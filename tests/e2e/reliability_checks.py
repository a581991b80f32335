#!/usr/bin/env python3
"""End-to-end checks of what a desktop session and a damaged settings file
may do to the real program: killed while it saves, a full disk, a settings
file replaced by junk between runs, thousands of clicks, menus and dialogs.

    reliability_checks.py --program build/app/tesserin --artifacts DIR [--long]
                          [--sanitized] CHECK

CHECK is one of the functions named check_* below (without the prefix), or
"all". --long runs the long variants (more kills, more actions); --sanitized
says the program is of the sanitizer build. Screenshots and logs land in
DIR/CHECK/.
"""

import calendar
import os
import pwd
import random
import re
import shutil
import subprocess
import signal
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "harness"))
from desktop import CheckFailed, copy_for_user, run_checks, without_tray_host  # noqa: E402
from tesserin import (DEFAULTS, ENV, FIRST_EXIT, HEADER, HIVE, KEY, WM_CLASS,  # noqa: E402
                      as_stored, copied, icon_picture, read_settings, registry_folder, require,
                      write_settings)
from xfast import XConnection  # noqa: E402


def dialogs(desk):
    """The program's message boxes (a dialog titled Tesserin) shown now."""
    return [w for w in desk.shown_windows(WM_CLASS) if w.name == "Tesserin"
            and "_NET_WM_WINDOW_TYPE_DIALOG" in desk.window_type(w)]


def expect_one_message(desk, what, timeout=10.0):
    """Waits for one message box, closes it, and checks that no other
    follows."""
    desk.wait_until(lambda: dialogs(desk), timeout, "a message about " + what)
    desk.screenshot("message-" + re.sub(r"\W+", "-", what))
    desk.key("Return")
    desk.wait_until(lambda: not dialogs(desk), 5, "the message about %s to close" % what)
    time.sleep(1.0)
    require(not dialogs(desk), "a second message after the one about " + what)


def expect_no_message(desk, program, quiet=1.5):
    icon = desk.find_docked_icon(WM_CLASS, timeout=10)
    time.sleep(quiet)
    require(not dialogs(desk), "a message box at start-up")
    return icon


def end(desk, program):
    status = desk.end_program(program, timeout=10)
    require(status == 0, "the program ended with status %r" % status)


def check_damaged_file(desk, args):
    """A settings file replaced between runs by junk, emptied, unreadable, or
    holding a key 100,000 levels deep: start-up says so once, keeps the file
    aside as it was, runs with the defaults and saves a good file at exit."""
    folder = registry_folder(desk)
    deep = HEADER + "\n\n[HKEY_LOCAL_MACHINE" + "\\k" * 100000 + "]\n"
    cases = [("junk", b"\x7fELF\x02\x01\x01junk\n"), ("empty", b""),
             ("deep key", deep.encode()), ("unreadable", None)]
    for name, content in cases:
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        path = os.path.join(folder, HIVE)
        if content is None:
            if os.geteuid() == 0:
                os.mkdir(path)  # root reads any file: a folder in its place cannot be read
            else:
                with open(path, "w") as f:
                    f.write(HEADER + "\n")
                os.chmod(path, 0)
        else:
            with open(path, "wb") as f:
                f.write(content)
        program = desk.start_program([args.program], log="tesserin-" + name.replace(" ", "-"))
        expect_one_message(desk, "the %s settings file" % name)
        desk.find_docked_icon(WM_CLASS, timeout=10)
        aside = [n for n in os.listdir(folder) if n.startswith(HIVE + ".damaged-")]
        require(len(aside) == 1, "%s: files kept aside: %r" % (name, aside))
        kept = os.path.join(folder, aside[0])
        if content is not None:
            with open(kept, "rb") as f:
                require(f.read() == content, "%s: the file kept aside was changed" % name)
        end(desk, program)
        require(read_settings(path) == FIRST_EXIT,
                "%s: saved at exit: %r" % (name, read_settings(path)))
        if content is None and os.geteuid() != 0:
            os.chmod(kept, 0o600)


def check_killed_while_saving(desk, args):
    """Killed (SIGKILL) at random instants while it saves at exit, many
    times: each value in the file is the old or the new one, never a broken
    file, and the next start says nothing."""
    folder = registry_folder(desk)
    os.makedirs(folder)
    path = os.path.join(folder, HIVE)
    # "Date Format" 0 is taken for none and saved as 2 at exit; the layout
    # by hand is written back in the program's own.
    old = dict(DEFAULTS, **as_stored(CustomFormat="old", Location=1, Reshuffle=0, DateFormat=0,
                                     FirstDayOfWeek=1, WeekNumbers=1))
    with open(path, "w") as f:
        f.write(HEADER + "\r\n\r\n[" + KEY + "]\r\n"
                + "".join('"%s"=%s\r\n' % item for item in old.items()))
    new = dict(old, **as_stored(DateFormat=2))
    seed = random.randrange(1 << 30)
    rng = random.Random(seed)
    print("seed %d" % seed)
    rounds = 200 if args.long else 25
    seen = {"old": 0, "new": 0}
    for n in range(rounds):
        program = desk.start_program([args.program], log="tesserin-kill")
        desk.find_docked_icon(WM_CLASS, timeout=10, settle=0)
        program.process.send_signal(signal.SIGTERM)
        time.sleep(rng.uniform(0, 0.03))
        program.process.send_signal(signal.SIGKILL)
        program.process.wait(10)
        values = read_settings(path)
        for name, value in values.items():
            require(value in (old.get(name), new.get(name)),
                    "round %d: %s holds %r" % (n, name, value))
        require(set(values) == set(old), "round %d: values %r" % (n, sorted(values)))
        seen["new" if values == new else "old"] += 1
        aside = [name for name in os.listdir(folder) if ".damaged-" in name]
        require(not aside, "round %d: a file was taken for damaged: %r" % (n, aside))
        # Back to the old values, so that the next kill may land anywhere.
        with open(path, "w") as f:
            f.write(HEADER + "\n\n[" + KEY + "]\n"
                    + "".join('"%s"=%s\n' % item for item in old.items()))
    print("%d kills: %d left the old file, %d the new" % (rounds, seen["old"], seen["new"]))
    program = desk.start_program([args.program], log="tesserin-after")
    expect_no_message(desk, program)
    end(desk, program)
    require(read_settings(path) == new, "saved at the last exit: %r" % read_settings(path))


def check_disk_full(desk, args):
    """No file can grow (a file-size limit, as on a full disk): start-up and
    exit each report it in one message, and the program works meanwhile and
    exits when asked."""
    # Ignored, the limit's signal leaves the write failing with EFBIG, as a
    # full disk fails it with ENOSPC. The limit holds for every file the
    # program writes, its log too, where fontconfig's complaints that it
    # cannot store its cache used up the 64 bytes before the exit's report
    # came: standard error goes to the output pipe instead, which no file
    # size limits.
    command = ["sh", "-c", 'trap "" XFSZ; exec prlimit --fsize=64 -- "$0" 2>&1', args.program]
    program = desk.start_program(command, log="tesserin-full")
    expect_one_message(desk, "the settings that cannot be stored")
    icon = desk.find_docked_icon(WM_CLASS, timeout=10)
    desk.click(icon.center, "right")
    desk.wait_for_popup(WM_CLASS)
    desk.screenshot("menu-with-full-disk")
    desk.key("Escape")
    desk.wait_popup_closed(WM_CLASS)
    mark = program.mark()
    end(desk, program)
    errors = [line for line in program.new_lines(mark) if "Failed to" in line]
    # Start-up's report went to the message box; the exit's, as the session
    # ends, to standard error: one report, naming what could not be stored.
    require(len(errors) >= 1, "no report at exit: %r" % errors)
    require(all("set data" in line or "create key" in line for line in errors),
            "odd report at exit: %r" % errors)
    folder = registry_folder(desk)
    require(not os.path.exists(os.path.join(folder, HIVE)) or
            os.path.getsize(os.path.join(folder, HIVE)) <= 64, "a file grew past the limit")


def as_unprivileged_user(desk, folder):
    """Readies the desktop for the program to run as a user for whom the
    settings folder is read-only, and returns the command prefix that runs
    it so. Root writes wherever it likes, so as root the program runs as
    nobody, owning its home, runtime and settings folders (a folder of
    another user's would be refused as such); either way the folder's
    write permission is then taken (make_read_only)."""
    if os.geteuid() != 0:
        return []
    user = pwd.getpwnam("nobody")
    # The desktop's own folder is root's and private: nobody must pass it.
    os.chmod(desk.root, 0o711)
    for top in ("home", "runtime"):
        for base, subfolders, files in os.walk(os.path.join(desk.root, top)):
            for name in [base] + [os.path.join(base, f) for f in files]:
                os.chown(name, user.pw_uid, user.pw_gid)
    return ["setpriv", "--reuid=%d" % user.pw_uid, "--regid=%d" % user.pw_gid,
            "--clear-groups", "--"]


def reachable_by(desk, prefix, program):
    """The program's command and environment for the user the prefix runs
    it as. A checkout in a folder private to root (as a CI machine may keep
    it) is out of that user's reach: the program, and the sanitizers'
    suppression files its environment names, are then copied to the
    desktop's folder, which that user can pass."""
    env = dict(ENV)
    if not prefix:
        return [program], env

    def reachable(path):
        test = ["test", "-r", path] + (["-a", "-x", path] if path == program else [])
        return subprocess.run(prefix + test).returncode == 0

    def copy(path):
        return copy_for_user(path, os.path.join(desk.root, "for-the-user"))

    if not reachable(program):
        program = copy(program)
    for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
        options = os.environ.get(name)
        if not options:
            continue
        parts = options.split(":")
        for i, part in enumerate(parts):
            key, _, value = part.partition("=")
            if key == "suppressions" and value and not reachable(value):
                parts[i] = "suppressions=" + copy(value)
        env[name] = ":".join(parts)
    return [program], env


def make_read_only(folder):
    for name in os.listdir(folder):
        os.chmod(os.path.join(folder, name), 0o444)
    os.chmod(folder, 0o555)


def days_now():
    """Today's date, and tomorrow's should midnight pass meanwhile, as
    struct_time."""
    now = time.time()
    return [time.localtime(t) for t in (now, now + 60)]


def exit_report(program):
    """The reports the program wrote to standard error, each a list of lines."""
    with open(program.log_path, errors="replace") as f:
        lines = f.read().splitlines()
    reports = []
    for line in lines:
        if line.startswith("Tesserin: "):
            reports.append([line[len("Tesserin: "):]])
        elif reports and line.startswith("Failed to"):
            reports[-1].append(line)
    return reports


def check_read_only_folder(desk, args):
    """The settings folder and its file read-only to the program's user.
    With no settings stored yet, start-up says once that they cannot be
    stored; the program works meanwhile (its menu opens, a copy reaches the
    clipboard), Exit from its menu says it once more and the program ends.
    With settings stored earlier, it starts quietly with them, and an end by
    the session reports once, on standard error, what could not be stored.
    The file stays as it was."""
    folder = registry_folder(desk)
    os.makedirs(folder)
    path = os.path.join(folder, HIVE)
    stored = dict(DEFAULTS, **as_stored(DateFormat=3))
    cases = [("nothing stored", HEADER + "\n"),
             ("stored earlier", HEADER + "\n\n[" + KEY + "]\n"
              + "".join('"%s"=%s\n' % item for item in stored.items()))]
    try:
        for name, content in cases:
            log = "tesserin-" + name.replace(" ", "-")
            if os.path.exists(folder):
                os.chmod(folder, 0o755)
                shutil.rmtree(folder)
            os.makedirs(folder)
            with open(path, "w") as f:
                f.write(content)
            prefix = as_unprivileged_user(desk, folder)
            make_read_only(folder)
            command, env = reachable_by(desk, prefix, args.program)
            program = desk.start_program(prefix + command, env=env, log=log)
            if name == "nothing stored":
                expect_one_message(desk, "the settings that cannot be stored")
                icon = desk.find_docked_icon(WM_CLASS, timeout=10)
            else:
                icon = expect_no_message(desk, program)
            if prefix:
                owner = os.stat("/proc/%d" % program.process.pid).st_uid
                require(owner != 0, "the program runs as root, which writes anywhere")
            desk.click(icon.center, "right")
            desk.wait_for_popup(WM_CLASS)
            desk.screenshot("menu-" + log)
            desk.key("Escape")
            desk.wait_popup_closed(WM_CLASS)
            text = copied(desk, lambda: desk.click(icon.center, "double"))
            if name == "nothing stored":
                # With no format stored, the standard date, as on a first run.
                ok = text in [time.strftime("%B ", day) + "%d, %d" % (day.tm_mday, day.tm_year)
                              for day in days_now()]
            else:
                # The format stored earlier (code 3), read from the read-only file.
                ok = text in [time.strftime("%A, %B ", day) + "%d, %d" % (day.tm_mday, day.tm_year)
                              for day in days_now()]
            require(ok, "%s: a double-click copied %r" % (name, text))
            if name == "nothing stored":
                time.sleep(0.6)  # past the double-click interval
                desk.click(icon.center, "right")
                desk.wait_for_popup(WM_CLASS)
                desk.key("Up", "Return")
                expect_one_message(desk, "the settings that cannot be stored at exit")
                desk.wait_until(lambda: not program.running(), 10, "the program to end")
                require(program.process.returncode == 0,
                        "Exit ended the program with status %r" % program.process.returncode)
                reports = exit_report(program)
                require(not reports, "%s: reports on standard error: %r" % (name, reports))
            else:
                end(desk, program)
                reports = exit_report(program)
                require(len(reports) == 1, "%s: reports at the end: %r" % (name, reports))
                require(all(line.startswith("Failed to set data for '") for line in reports[0])
                        and len(reports[0]) == len(stored),
                        "%s: the report at the end: %r" % (name, reports[0]))
            with open(path) as f:
                require(f.read() == content, "%s: the read-only file was changed" % name)
            require(os.listdir(folder) == [HIVE], "%s: the folder now holds %r"
                    % (name, os.listdir(folder)))
    finally:
        if os.path.exists(folder):
            os.chmod(folder, 0o755)


def check_tray_restart(desk, args):
    """The tray host killed and restarted while the program runs: the icon
    is back within 2 s, with the same picture (today's number) and a
    tooltip."""
    program = desk.start_program([args.program])
    icon = expect_no_message(desk, program, quiet=0.5)
    before = icon_picture(desk, icon, "before")
    desk.kill_tray_host()
    require(program.running(), "the program ended with the tray host")
    desk.start_tray_host()
    started = time.monotonic()
    again = desk.find_docked_icon(WM_CLASS, timeout=2.0, settle=0)
    print("docked again %.2f s after the tray host started" % (time.monotonic() - started))
    time.sleep(0.3)
    require(icon_picture(desk, again, "after") == before, "the icon shows another picture")
    desk.show_tooltip(WM_CLASS, again.center)
    desk.screenshot("tooltip")
    end(desk, program)


@without_tray_host
def check_late_tray(desk, args):
    """No tray host when the program starts, one a little later: the icon
    docks within 2 s of it, with the picture of an icon docked at start-up
    and its tooltip; also with the re-shuffle 30 s after start-up turned
    off, which would otherwise add the icon again by itself."""
    pictures = {}
    for choice in (1, 0):
        name = "reshuffle-%d" % choice
        reshuffle = as_stored(Reshuffle=choice)
        write_settings(desk, dict(DEFAULTS, **reshuffle))
        # As the session starts it (--background): parked and without a tray,
        # the program shows nothing; it is up once it listens for later starts.
        program = desk.start_program([args.program, "--background"], log="tesserin-" + name)
        socket = os.path.join(desk.env()["XDG_RUNTIME_DIR"], "tesserin", "instance.socket")
        desk.wait_until(lambda: os.path.exists(socket), 15, "the program to start")
        time.sleep(2.0)
        require(program.running(), "%s: the program ended without a tray (status %r)\n%s"
                % (name, program.process.returncode, program.stderr_tail()))
        require(not dialogs(desk), "%s: a message box without a tray" % name)
        desk.start_tray_host()
        started = time.monotonic()
        icon = desk.find_docked_icon(WM_CLASS, timeout=2.0, settle=0)
        print("%s: docked %.2f s after the tray host started"
              % (name, time.monotonic() - started))
        # Away from the icon, so that no tooltip of an earlier round covers it.
        desk.move((20, 20))
        time.sleep(0.3)
        pictures[name] = icon_picture(desk, icon, name)
        desk.show_tooltip(WM_CLASS, icon.center)
        desk.screenshot("tooltip-" + name)
        end(desk, program)
        kept = read_settings(os.path.join(registry_folder(desk), HIVE))
        require(dict(kept, **reshuffle) == kept, "%s: the re-shuffle setting was not kept" % name)
        desk.kill_tray_host()
    # The picture of an icon docked at start-up, the tray host there already.
    desk.start_tray_host()
    program = desk.start_program([args.program], log="tesserin-tray-first")
    usual = icon_picture(desk, expect_no_message(desk, program, quiet=0.3), "tray-first")
    end(desk, program)
    for name, picture in pictures.items():
        require(picture == usual, "%s: the late icon shows another picture" % name)


def check_clock_jumps(desk, args):
    """The clock jumps two days forward (as after a suspend), then back
    across midnight to the first day: icon and tooltip follow within one
    tick (30 s)."""
    offset_file = os.path.join(desk.root, "faketime-offset")
    started = time.time()
    local = time.localtime(started)
    # The real time at which the faked clock passes its next midnight.
    midnight = started + 600 + 86400 - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec)

    def set_clock(before_midnight, days=0):
        """Sets the faked clock to that many seconds before the coming
        midnight, plus whole days."""
        offset = midnight - 600 - before_midnight + days * 86400 - time.time()
        with open(offset_file, "w") as f:
            f.write("%+ds\n" % round(offset))

    set_clock(600)
    env = {"LD_PRELOAD": "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
           "FAKETIME_TIMESTAMP_FILE": offset_file, "FAKETIME_NO_CACHE": "1",
           # Timers run on the real monotonic clock, as across a suspend.
           "FAKETIME_DONT_FAKE_MONOTONIC": "1"}
    program = desk.start_program([args.program], env=env)
    expect_no_message(desk, program, quiet=0.3)
    first = icon_picture(desk, desk.find_docked_icon(WM_CLASS, settle=0), "first-day")

    def follow(name, condition):
        since = time.monotonic()
        pictures = []

        def followed():
            pictures[:] = [icon_picture(desk, desk.find_docked_icon(WM_CLASS, settle=0), name)]
            return condition(pictures[0])

        desk.wait_until(followed, 36, "the icon to follow the clock (%s)" % name, interval=1.0)
        print("%s: the icon followed after %.1f s" % (name, time.monotonic() - since))
        return pictures[0]

    set_clock(600, days=2)
    later = follow("two days forward", lambda picture: picture != first)
    set_clock(60)  # back across midnight, a minute before the first day ends
    follow("back to the first day", lambda picture: picture == first)
    desk.show_tooltip(WM_CLASS, desk.find_docked_icon(WM_CLASS, settle=0).center)
    require(later != first, "two days later shows the first day's picture")
    end(desk, program)


# --- many actions ---------------------------------------------------------------

FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
# The faked clock runs this many times as fast as the real one: the program's
# 30-second tick comes each second, so a run of minutes holds hundreds.
SPEED = 30
TICK_SECONDS = 30
# Five faked minutes before midnight of 5 March 2024: the 6th comes at a tick
# ten seconds into the run.
FIRST_DAY = (2024, 3, 5)
BEFORE_MIDNIGHT = "2024-03-05 23:55:00"
# Resident memory may move by a few pages from one checkpoint to the next
# (heap pages touched or returned, X replies): its spread over a run was seen
# at 40 to 150 KiB in 300 actions and 208 KiB in 10,000, so 1 MiB is five
# times the widest. After the warm-up the short run's 50 rounds exceed it
# with a leak of 21 KiB a round (a picture or a window each time), the long
# run's 1,990 with one of 530 bytes.
RSS_NOISE_KIB = 1024
# What a round does, counted as in the long run's 10,000: two clicks on the
# icon (show, hide), two openings of the menu and one of the dialog.
ACTIONS_PER_ROUND = 5
# After a pop-up menu closes, a Qt program here takes no press on its tray
# icon for about 200 ms (see Desktop.wait_popup_closed); nothing tells when
# that time is over (none was lost at 250 ms).
AFTER_MENU = 0.3
# The program pairs two left clicks on its icon into a double-click (a copy)
# within the double-click time (400 ms) of its own clock, which runs 30 times
# as fast here: 50 ms between the show's press and the hide's is 1.5 s to it.
BETWEEN_LEFT_PRESSES = 0.05
# Under the sped-up clock a right press that came at once after a left press
# on the icon was often lost (the menu never opened: about half the time at
# 10 and 30 times the speed; none of 20 after 0.1 s, none of 50 at the real
# clock's pace, with or without libfaketime); no hand is that quick.
BEFORE_RIGHT_PRESS = 0.15
# A wait for the program's answer to one action: long, for a busy machine.
ANSWER = 20.0


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise CheckFailed("no VmRSS for process %d" % pid)


def sanitizer_reports(path):
    """The lines of a log that a sanitizer wrote (a leak, a bad access)."""
    with open(path, errors="replace") as f:
        return [line for line in f.read().splitlines()
                if re.search(r"Sanitizer|runtime error:|^SUMMARY:", line)]


class Actions:
    """The program's windows and what a person does to them, on a direct X
    connection; each action waits for its answer."""

    def __init__(self, x, icon):
        self.x = x
        self.icon = icon.center
        self.menu_closed = 0.0
        self.left_pressed = 0.0
        self.clicks = 0
        self.menus = 0
        self.dialogs = 0
        self.escapes_again = 0   # Escapes pressed again: the first came too early
        self.side = 1

    def wait(self, condition, what, timeout=ANSWER):
        deadline = time.monotonic() + timeout
        while True:
            found = condition()
            if found:
                return found
            if time.monotonic() >= deadline:
                raise CheckFailed("timed out after %.0fs waiting for %s" % (timeout, what))
            time.sleep(0.002)

    def main_window(self):
        """The main window, when shown on the screen (hidden, it is unmapped
        or parked off the screen)."""
        for window, attrs in self.x.shown(WM_CLASS):
            if (not attrs.override_redirect and attrs.x >= 0 and attrs.y >= 0
                    and self.x.name(window) == "Tesserin"):
                return window
        return None

    def dialog(self):
        for window, attrs in self.x.shown(WM_CLASS):
            if (self.x.name(window) or "").startswith("Options"):
                return window
        return None

    def press_icon(self, button):
        # Two presses on the same spot within the double-click time would
        # make a double-click (a copy, and no second show or hide): each
        # press lands 12 pixels from the last one, beyond Qt's distance.
        self.side = -self.side
        ready = max(self.menu_closed + AFTER_MENU, self.left_pressed +
                    (BETWEEN_LEFT_PRESSES if button == 1 else BEFORE_RIGHT_PRESS))
        pause = ready - time.monotonic()
        if pause > 0:
            time.sleep(pause)
        self.x.click((self.icon[0] + 6 * self.side, self.icon[1]), button)
        if button == 1:
            self.left_pressed = time.monotonic()

    def toggle(self, shown):
        self.press_icon(1)
        self.clicks += 1
        self.wait(lambda: (self.main_window() is not None) == shown,
                  "the main window to %s" % ("show" if shown else "hide"))

    def open_menu(self):
        self.press_icon(3)
        self.menus += 1
        return self.wait(lambda: self.x.popups(WM_CLASS), "the tray menu")[0]

    def escape(self, closed, what):
        """Presses Escape until the window has closed: a key that arrives
        before the window has taken the keyboard goes elsewhere."""
        for attempt in range(5):
            self.x.key("Escape")
            try:
                self.wait(closed, what, timeout=ANSWER if attempt == 4 else 3.0)
                return
            except CheckFailed:
                if attempt == 4:
                    raise
                self.escapes_again += 1

    def close_menu(self):
        self.escape(lambda: not self.x.popups(WM_CLASS), "the tray menu to close")
        self.menu_closed = time.monotonic()

    def options(self):
        """Opens the options dialog from the tray menu and closes it by Escape."""
        self.open_menu()
        self.x.key(*(["Down"] * 4 + ["Return"]))
        dialog = self.wait(self.dialog, "the options dialog")
        self.menu_closed = time.monotonic()
        self.dialogs += 1
        # It has the keyboard once it has the focus.
        self.wait(lambda: self.x.focus() == dialog, "the options dialog to take the focus")
        self.escape(lambda: self.dialog() is None, "the options dialog to close")

    def round(self):
        self.toggle(True)
        self.toggle(False)
        self.open_menu()
        self.close_menu()
        self.options()

    def done(self):
        return self.clicks + self.menus + self.dialogs


def check_many_actions(desk, args):
    """Thousands of actions on the docked icon, each awaited: a round shows
    and hides the window by left clicks, opens the tray menu by a right
    click and closes it by Escape, opens the options dialog from the menu
    and closes it by Escape. The clock runs 30 times as fast, so the 30-second
    tick comes each second, and midnight passes at one early in the run; at
    the end the icon must show the day reached, as a program started on that
    day shows it (not the first day's picture). Resident memory, read after
    a warm-up and at checkpoints, stays within noise; Exit from the menu
    ends the program with status 0 and no sanitizer report. About 300
    actions, 10,000 in the long variant."""
    target = 10000 if args.long else 300
    rounds = -(-target // ACTIONS_PER_ROUND)
    warm_up = 10
    checkpoints = 10 if args.long else 5
    marks = {warm_up + (rounds - warm_up) * n // checkpoints for n in range(checkpoints + 1)}
    # The first tick takes the icon out of the tray and adds it again (the
    # re-shuffle), which would take it away under a click: off here.
    write_settings(desk, dict(DEFAULTS, **as_stored(Reshuffle=0)))
    env = {"LD_PRELOAD": FAKETIME_LIBRARY, "FAKETIME": "@%s x%d" % (BEFORE_MIDNIGHT, SPEED)}
    program = desk.start_program([args.program], env=dict(ENV, **env))
    started = time.monotonic()
    icon = desk.find_docked_icon(WM_CLASS, timeout=15)
    pid = program.process.pid

    rss = []
    run_started = time.monotonic()
    with XConnection(desk.display) as x:
        actions = Actions(x, icon)
        for n in range(1, rounds + 1):
            try:
                actions.round()
            except CheckFailed as failure:
                desk.screenshot("failed-round")
                raise CheckFailed("round %d (%d actions done): %s\n%s" % (
                    n, actions.done(), failure, program.stderr_tail()))
            if n in marks:
                rss.append((n, actions.done(), resident_kib(pid)))
                print("round %d, %d actions: resident %d KiB" % rss[-1], flush=True)
            require(program.running(), "the program ended in round %d (status %r)\n%s"
                    % (n, program.process.returncode, program.stderr_tail()))
        seconds = time.monotonic() - run_started
        fake_elapsed = (time.monotonic() - started) * SPEED
        print("%d rounds, %d actions (%d clicks, %d menus, %d dialogs) in %.0f s; "
              "%d ticks on the faked clock (%.0f faked minutes); Escape pressed again %d times"
              % (rounds, actions.done(), actions.clicks, actions.menus, actions.dialogs, seconds,
                 fake_elapsed // TICK_SECONDS, fake_elapsed / 60, actions.escapes_again))
        values = [kib for _, _, kib in rss]
        print("resident KiB at the checkpoints: %s; growth %+d KiB after the warm-up, "
              "spread %d KiB" % (", ".join(map(str, values)), values[-1] - values[0],
                                  max(values) - min(values)))
        if args.sanitized:
            # AddressSanitizer keeps freed memory in quarantine, so resident
            # memory grows there whatever the program does; LeakSanitizer
            # checks that build at exit instead.
            print("sanitizer build: resident memory is not held to the bound")
        else:
            require(values[-1] - values[0] <= RSS_NOISE_KIB,
                    "resident memory grew by %d KiB over %d rounds: %s"
                    % (values[-1] - values[0], rounds - warm_up, rss))

        # The day the faked clock has reached, in days after the first: the
        # program's clock started a little before `started`, and a tick
        # comes up to 30 faked seconds after a midnight, so within two faked
        # minutes of one the icon may show either day.
        desk.move((20, 20))
        picture = icon_picture(desk, desk.find_docked_icon(WM_CLASS, timeout=15), "icon-after")
        after_midnight = (time.monotonic() - started) * SPEED - 300
        days = sorted({1 + int((after_midnight + slack) // 86400) for slack in (-120, 120)})
        require(0 not in days, "the run ended %.0f faked seconds after its first midnight, too "
                "early to tell the tick's day" % after_midnight)
        actions.open_menu()
        x.key("Up", "Return")
    desk.wait_until(lambda: not program.running(), 60, "the program to end after Exit")
    status = program.process.returncode
    require(status == 0, "Exit ended the program with status %r\n%s"
            % (status, program.stderr_tail()))
    reports = sanitizer_reports(program.log_path)
    require(not reports, "sanitizer reports:\n  %s" % "\n  ".join(reports[:40]))
    desk.wait_no_docked_icon(WM_CLASS, timeout=15)

    # The pictures of the first day and of the days it may have reached,
    # from the program started at noon of each.
    pictures = []
    for day in [0] + days:
        date = time.strftime("%Y-%m-%d", time.gmtime(
            calendar.timegm(FIRST_DAY + (12, 0, 0)) + day * 86400))
        again = desk.start_program([args.program], log="tesserin-%s" % date, env=dict(
            ENV, LD_PRELOAD=FAKETIME_LIBRARY, FAKETIME="@%s 12:00:00" % date))
        reference = desk.find_docked_icon(WM_CLASS, timeout=15)
        desk.move((20, 20))
        pictures.append((date, icon_picture(desk, reference, "icon-" + date)))
        desk.end_program(again, timeout=10)
        desk.wait_no_docked_icon(WM_CLASS, timeout=15)
    require(pictures[0][1] != picture, "after the run the icon still shows the first day, %s"
            % pictures[0][0])
    require(any(picture == p for _, p in pictures[1:]),
            "after the run the icon shows none of the days %s"
            % ", ".join(date for date, _ in pictures[1:]))
    print("the icon shows the day reached (%s), not the first day (%s)"
          % (" or ".join(date for date, p in pictures[1:] if p == picture), pictures[0][0]))


CHECKS = {name[len("check_"):]: function for name, function in globals().items()
          if name.startswith("check_")}


def main():
    def long_variants(parser):
        parser.add_argument("--long", action="store_true",
                            default=os.environ.get("TESSERIN_LONG_CHECKS") == "1",
                            help="the long variants")
        parser.add_argument("--sanitized", action="store_true",
                            help="the program is of the sanitizer build")

    return run_checks(CHECKS, "reliability_", __doc__.splitlines()[0], long_variants)


if __name__ == "__main__":
    sys.exit(main())
