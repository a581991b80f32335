#!/usr/bin/env python3
"""End-to-end checks of Tesserin's command line: --copy through the running
instance (and starting one), --show, --quit, --print without a display, the
start with no tray host, wrong options, and the commands that need no
display loading none of its libraries. The real program on a private
Xvfb display.

    cli_checks.py --program build/app/tesserin --artifacts DIR CHECK

CHECK is one of the functions named check_* below (without the prefix), or
"all". Logs land in DIR/cli_CHECK/.
"""

import glob
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "harness"))
from desktop import run_checks, without_tray_host  # noqa: E402
from tesserin import (ENV, MORNING, NAMES, WM_CLASS, as_stored, copied, hive_path,  # noqa: E402
                      main_window, named, require, start, start_docked, wait_hidden, wait_shown,
                      write_settings)


def command(desk, args, *words, env=None, faketime=None, timeout=15):
    """Runs `tesserin WORDS...` on the desktop to its end; the result. Under
    a shifted clock it runs through the faketime wrapper, as the harness
    starts programs: the library preloaded on its own, with a fixed start
    time and no shared state, hangs the sanitizer build at start-up."""
    argv = [args.program] + list(words)
    if faketime:
        argv = ["faketime", faketime] + argv
    return subprocess.run(argv, env=desk.env(dict(ENV, **(env or {}))),
                          capture_output=True, text=True, timeout=timeout)


def succeeds(result, what):
    require(result.returncode == 0, "%s ended with %d: %s" % (what, result.returncode,
                                                            result.stderr.strip()))
    return result


def instance_pid(desk):
    """The process holding the instance lock (it writes its number there)."""
    path = os.path.join(desk.env()["XDG_RUNTIME_DIR"], "tesserin", "instance.lock")
    with open(path) as f:
        return int(f.read().strip() or 0)


def end_detached(desk, pid):
    """Ends an instance a command started (not the harness's own child
    process list), by its id, and reaps it."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            done, _ = os.waitpid(pid, os.WNOHANG)
        except ChildProcessError:
            done = pid if not os.path.exists("/proc/%d" % pid) else 0
        if done:
            return
        time.sleep(0.05)
    os.kill(pid, signal.SIGKILL)


# --- without a display -----------------------------------------------------------------

PRINT_CASES = [
    # (locale, FORMAT, --date, expected) at the fake time 2024-03-05 09:15:00
    ("C", "1", None, "3/5/24"),
    ("C", "2", None, "March 5, 2024"),
    ("C", "3", None, "Tuesday, March 5, 2024"),
    ("C", "4", None, "5-Mar-24"),
    ("C", "5", None, "Tuesday, 5 March, 2024"),
    ("C", "yyyy-mm-dd", None, "2024-03-05"),
    ("C", "yyyy-mm-dd hh:nn", "2025-12-31", "2025-12-31 09:15"),
    ("C", "dddd 'd' \"mm\"", "2024-02-29", "Thursday d mm"),
    ("C", None, None, "March 5, 2024"),            # the double-click's format, first run
    ("de_DE.UTF-8", "3", None, "Dienstag, März 5, 2024"),
    ("de_DE.UTF-8", "dddd d. mmmm yyyy", "2024-12-24", "Dienstag 24. Dezember 2024"),
    ("fr_FR.UTF-8", "mmmm", "2024-08-01", "août"),
    # Days relative to the fake today, a Tuesday.
    ("C", "yyyy-mm-dd", "tomorrow", "2024-03-06"),
    ("C", "dddd yyyy-mm-dd hh:nn", "FRI", "Friday 2024-03-08 09:15"),
    ("C", "dddd yyyy-mm-dd", "last tuesday", "Tuesday 2024-02-27"),
    ("C", "yyyy-mm-dd", "-1y", "2023-03-05"),
    ("C", "yyyy-mm-dd", "+1m-1d", "2024-04-04"),
    ("de_DE.UTF-8", "dddd d. mmmm", "+2w", "Dienstag 19. März"),
]


def check_print(desk, args):
    """--print writes the date (a fixed clock) in each format and locale,
    with no display and no instance; --date errors and wrong options end
    with 2 and start nothing."""
    no_display = {"DISPLAY": "", "QT_QPA_PLATFORM": ""}
    for locale, fmt, day, expected in PRINT_CASES:
        words = ["--print"] + ([fmt] if fmt is not None else []) + (
            ["--date", day] if day else [])
        env = dict(no_display, LANG=locale, LC_ALL=locale)
        got = succeeds(command(desk, args, *words, env=env, faketime=MORNING),
                       " ".join(words)).stdout
        require(got == expected + "\n", "%s in %s: %r, not %r" % (words, locale, got, expected))
    # A stored custom format, as code 6.
    write_settings(desk, as_stored(CustomFormat="'week of' d mmm", DateFormat=6))
    for words in (["--print", "6"], ["--print"]):
        got = succeeds(command(desk, args, *words, env=no_display, faketime=MORNING),
                       " ".join(words)).stdout
        require(got == "week of 5 Mar\n", "%s: %r" % (words, got))
    # Qt's own options are still taken.
    got = succeeds(command(desk, args, "-platform", "offscreen", "--print", "4",
                           faketime=MORNING), "-platform offscreen --print").stdout
    require(got == "5-Mar-24\n", "-platform offscreen --print 4: %r" % got)

    wrong = [
        (["--print", "--date", "2024-02-30"], "2024-02-30"),
        (["--print", "--date", "5.3.2024"], "5.3.2024"),
        (["--print", "--date", "someday"], "'someday'"),
        (["--print", "--date", "+1q"], "'+1q'"),
        (["--copy", "--date", "2024-3-5"], "2024-3-5"),
        (["--date", "2024-03-05"], "--date"),
        (["--bogus"], "bogus"),
        (["-x"], "x"),
        (["--show", "3"], "3"),
        (["--print", "1", "2"], "2"),
        (["--copy", "--quit"], "--quit"),
        (["--background", "--show"], "--background"),
    ]
    socket = os.path.join(desk.env()["XDG_RUNTIME_DIR"], "tesserin", "instance.socket")
    for words, named in wrong:
        result = command(desk, args, *words)
        require(result.returncode == 2, "%s ended with %d" % (words, result.returncode))
        lines = result.stderr.strip().splitlines()
        require(len(lines) == 1 and named in lines[0] and "--help" in lines[0],
                "%s: the message is %r" % (words, result.stderr))
        require(result.stdout == "", "%s wrote %r" % (words, result.stdout))
        require(not os.path.exists(socket), "%s started Tesserin" % words)
    require(not desk.shown_windows(WM_CLASS), "a wrong option showed a window")

    helped = succeeds(command(desk, args, "--help", env=no_display), "--help")
    require(helped.stdout.startswith("Usage: tesserin") and "--copy" in helped.stdout,
            "--help wrote %r" % helped.stdout[:200])
    require(succeeds(command(desk, args, "-h", env=no_display), "-h").stdout == helped.stdout,
            "-h and --help differ")
    version = succeeds(command(desk, args, "--version", env=no_display), "--version").stdout
    require(version.startswith("tesserin ") and version.strip().split(" ")[1][0].isdigit(),
            "--version wrote %r" % version)
    # With no instance, --show and --quit say so and end with 1.
    for word in ("--show", "--quit"):
        result = command(desk, args, word)
        require(result.returncode == 1 and "not running" in result.stderr,
                "%s without an instance: %d %r" % (word, result.returncode, result.stderr))


# The display's libraries: the desktop part (the windows, the tray, typing)
# loads them; the commands that need no display run on QtCore alone.
DISPLAY_LIBRARIES = ("libQt6Widgets", "libQt6Gui", "libQt6DBus", "libX11", "libxcb",
                     "tesserin-desktop")

# (words, exit status): commands that end without a display or an instance.
CORE_ONLY_COMMANDS = [
    (["--print"], 0),
    (["--print", "dddd d mmmm", "--date", "fri"], 0),
    (["--help"], 0),
    (["--version"], 0),
    (["--bogus"], 2),
    (["--print", "--date", "someday"], 2),
    (["--type", "--date", "someday"], 2),
    (["--type", "1", "2"], 2),
    (["--copy", "--quit"], 2),
    (["--show"], 1),
    (["--quit"], 1),
]


def libraries_loaded(desk, args, words, env):
    """Runs `tesserin WORDS...` with the dynamic linker telling what it
    loads; the result and the names of the files loaded."""
    trace = os.path.join(desk.root, "ld-debug")
    for old in glob.glob(trace + ".*"):
        os.remove(old)
    result = command(desk, args, *words, env=dict(env, LD_DEBUG="libs", LD_DEBUG_OUTPUT=trace))
    loaded = set()
    for path in glob.glob(trace + ".*"):
        with open(path, errors="replace") as f:
            loaded |= {os.path.basename(name) for name in re.findall(r"\bfile=(\S+)", f.read())}
    require("libQt6Core.so.6" in loaded, "%s: the linker's trace names no QtCore: %r"
            % (words, sorted(loaded)))
    return result, loaded


def check_core_only(desk, args):
    """--print, --help, --version, wrong options (of --type too), --show and
    --quit without an instance, and --copy with one: none loads a library of
    the display or the desktop part, and none writes a file to HOME (nor,
    but --show and --quit, to the runtime folder), also with a display
    there. The program without its desktop part still prints; a start
    says that the part is missing."""
    home = os.path.join(desk.root, "empty-home")
    runtime = os.path.join(desk.root, "empty-runtime")
    for folder in (home, runtime):
        os.makedirs(folder, mode=0o700)
    env = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
           "XDG_RUNTIME_DIR": runtime}
    for words, status in CORE_ONLY_COMMANDS:
        result, loaded = libraries_loaded(desk, args, words, env)
        require(result.returncode == status, "%s ended with %d, not %d: %s" % (
            words, result.returncode, status, result.stderr.strip()))
        display = sorted(name for name in loaded if name.startswith(DISPLAY_LIBRARIES))
        require(not display, "%s loaded %r" % (words, display))
        require(not os.listdir(home), "%s wrote %r to HOME" % (words, os.listdir(home)))
        if words[0] not in ("--show", "--quit"):
            require(not os.listdir(runtime), "%s wrote %r to the runtime folder"
                    % (words, os.listdir(runtime)))
    # The program alone, without its desktop part beside it: the commands
    # still run, and a start says what is missing.
    alone = os.path.join(desk.root, "alone", "bin", "tesserin")
    os.makedirs(os.path.dirname(alone))
    shutil.copy2(args.program, alone)
    printed = subprocess.run([alone, "--print", "yyyy"], env=desk.env(dict(ENV, **env)),
                             capture_output=True, text=True, timeout=15)
    require(printed.returncode == 0 and printed.stdout.strip().isdigit(),
            "--print without the desktop part: %d %r %r" % (
                printed.returncode, printed.stdout, printed.stderr))
    started = subprocess.run([alone], env=desk.env(dict(ENV, **env)), capture_output=True,
                             text=True, timeout=15)
    require(started.returncode == 1 and "tesserin-desktop.so" in started.stderr
            and "could not be loaded" in started.stderr,
            "a start without the desktop part: %d %r" % (started.returncode, started.stderr))
    # A copy asks the running instance, which has the display.
    prog, _ = start_docked(desk, args)
    result, loaded = libraries_loaded(desk, args, ["--copy", "1"], {})
    succeeds(result, "--copy 1")
    display = sorted(name for name in loaded if name.startswith(DISPLAY_LIBRARIES))
    require(not display, "--copy loaded %r" % display)
    require(prog.running(), "the instance ended")


# --- with the running instance ---------------------------------------------------------

def check_copy(desk, args):
    """With an instance running, --copy ends with 0 once its text is on the
    clipboard: a format code, a format text, a day, the custom format; and
    the time from the command's start to the text there."""
    write_settings(desk, as_stored(CustomFormat='yyyy/mm/dd "Q"'))
    prog, _ = start_docked(desk, args)
    cases = [
        (["--copy", "3"], "Tuesday, March 5, 2024"),
        (["--copy", "yyyy-mm-dd"], "2024-03-05"),
        (["--copy"], "March 5, 2024"),
        (["--copy", "6"], '2024/03/05 Q'),
        (["--copy", "--date", "2026-01-31", "2"], "January 31, 2026"),
        (["--copy", "'Ω' dddd"], "Ω Tuesday"),
    ]
    for words, expected in cases:
        results = []
        got = copied(desk, lambda: results.append(command(desk, args, *words)))
        succeeds(results[0], " ".join(words))
        require(got == expected, "%s copied %r, not %r" % (words, got, expected))
    require(prog.running(), "the instance ended")

    # The command ends only once the copy is done: the clipboard holds the
    # text when it returns.
    times = []
    for round_ in range(20):
        desk.set_clipboard("before %d" % round_)
        began = time.monotonic()
        succeeds(command(desk, args, "--copy", "dd.mm.yyyy"), "--copy dd.mm.yyyy")
        times.append((time.monotonic() - began) * 1000)
        got = desk.read_clipboard()
        require(got == "05.03.2024", "round %d: the clipboard holds %r" % (round_, got))
    median = statistics.median(times)
    print("tesserin --copy to the text on the clipboard: median %.1f ms of 20 "
          "(min %.1f, max %.1f)" % (median, min(times), max(times)))
    require(median < 5000, "a copy took %.0f ms" % median)


def check_overlapping_copies(desk, args):
    """Copies asked for together, each on a connection of its own said before
    the instance has made the first (on X11 a copy waits for a fresh server
    time), are each answered "ok" and the last one's text is left on the
    clipboard (before: a copy asked for while another waited dropped the
    other's answer, and its command timed out reporting failure)."""
    import socket as sockets
    prog, _ = start_docked(desk, args)
    path = os.path.join(desk.env()["XDG_RUNTIME_DIR"], "tesserin", "instance.socket")
    asked = [(b"copy today 1\n", "3/5/24"), (b"copy today 3\n", "Tuesday, March 5, 2024"),
             (b"copy today 4\n", "03/05/24"), (b"copy today 2\n", "March 5, 2024")]
    for round_ in range(5):
        desk.set_clipboard("before %d" % round_)
        lines = []
        for request, _ in asked:
            s = sockets.socket(sockets.AF_UNIX, sockets.SOCK_STREAM)
            s.settimeout(8)
            s.connect(path)
            lines.append(s)
        for s, (request, _) in zip(lines, asked):
            s.sendall(request)
        answers = []
        for s in lines:
            answer = b""
            try:
                while not answer.endswith(b"\n"):
                    chunk = s.recv(4096)
                    if not chunk:
                        break
                    answer += chunk
            except sockets.timeout:
                pass
            s.close()
            answers.append(answer)
        require(answers == [b"ok\n"] * len(asked), "round %d: answered %r" % (round_, answers))
        got = desk.read_clipboard()
        require(got == asked[-1][1], "round %d: the clipboard holds %r" % (round_, got))
    require(prog.running(), "the instance ended")


def check_copy_after_another_claim(desk, args):
    """A copy asked for on the socket while another program's claim of the
    clipboard is still unheard by the instance is made: each round the
    instance is held still (SIGSTOP) while another program (xclip) copies
    and a copy is asked for; let go, it may read the request before the
    event that tells of the other claim, and its own claim must then carry a
    fresh server time, not that of the last X event it handled, which the
    server turns down as older than the other program's."""
    import socket as sockets
    prog, _ = start_docked(desk, args)
    path = os.path.join(desk.env()["XDG_RUNTIME_DIR"], "tesserin", "instance.socket")
    for round_ in range(8):
        other = "another program's text %d" % round_
        prog.signal(signal.SIGSTOP)
        try:
            time.sleep(0.05)  # the server's clock past the instance's last event
            desk.set_clipboard(other)
            s = sockets.socket(sockets.AF_UNIX, sockets.SOCK_STREAM)
            s.settimeout(8)
            s.connect(path)
            s.sendall(b"copy today 1\n")
        finally:
            prog.signal(signal.SIGCONT)
        answer = b""
        try:
            while not answer.endswith(b"\n"):
                chunk = s.recv(4096)
                if not chunk:
                    break
                answer += chunk
        except sockets.timeout:
            pass
        s.close()
        require(answer == b"ok\n", "round %d: answered %r" % (round_, answer))
        got = desk.read_clipboard()
        require(got == "3/5/24", "round %d: the clipboard holds %r" % (round_, got))
    require(prog.running(), "the instance ended")


def check_copy_starts_instance(desk, args):
    """With no instance, --copy starts one, which docks, copies, and stays."""
    # On the real clock: the instance this command starts stays, and the
    # faketime wrapper would wait for it, holding the command's output open.
    results = []
    before = time.localtime()
    got = copied(desk, lambda: results.append(
        command(desk, args, "--copy", "1", timeout=30)), timeout=20)
    days = {"%d/%d/%02d" % (day.tm_mon, day.tm_mday, day.tm_year % 100)
            for day in (before, time.localtime())}
    succeeds(results[0], "--copy 1")
    require(got in days, "copied %r, not one of %r" % (got, sorted(days)))
    pid = instance_pid(desk)
    try:
        desk.find_docked_icon(WM_CLASS, timeout=15)
        require(os.path.exists("/proc/%d" % pid), "the started instance ended")
        require(main_window(desk) is None, "the started instance shows its window")
        # It serves the next copy, and stays.
        got = copied(desk, lambda: succeeds(command(desk, args, "--copy", "yy"), "--copy yy"))
        years = {"%02d" % (day.tm_year % 100) for day in (before, time.localtime())}
        require(got in years, "the second copy gave %r" % got)
        succeeds(command(desk, args, "--quit"), "--quit")
        desk.wait_until(lambda: not os.path.exists("/proc/%d" % pid) or
                        open("/proc/%d/stat" % pid).read().split()[2] == "Z", 10,
                        "the started instance to end")
    finally:
        end_detached(desk, pid)


def check_show_and_quit(desk, args):
    """--show shows the calendar, again hides it; --quit ends the instance
    as Exit does, and its settings are saved."""
    prog, _ = start_docked(desk, args)
    succeeds(command(desk, args, "--show"), "--show")
    wait_shown(desk)
    succeeds(command(desk, args, "--show"), "the second --show")
    wait_hidden(desk)
    # Whatever start-up wrote goes: what is there after --quit, the exit saved.
    hive = hive_path(desk)
    if os.path.exists(hive):
        os.unlink(hive)
    succeeds(command(desk, args, "--quit"), "--quit")
    status = prog.wait(10)
    require(status == 0, "the instance ended with %r" % status)
    with open(hive, encoding="utf-8") as f:
        text = f.read()
    for name in named(CustomFormat=0, Reshuffle=0, DateFormat=0):
        require('"%s"=' % name in text, "%s was not saved: %r" % (name, text))
    # No place was chosen: the corner stays the one nearest the panel.
    require('"%s"=' % NAMES["Location"] not in text, "a placement was saved: %r" % text)


def check_malformed_requests(desk, args):
    """Requests on the socket that are unknown, too long, or more than one
    are answered with an error; the instance goes on serving."""
    import socket as sockets
    prog, _ = start_docked(desk, args)
    path = os.path.join(desk.env()["XDG_RUNTIME_DIR"], "tesserin", "instance.socket")

    def ask(data):
        with sockets.socket(sockets.AF_UNIX, sockets.SOCK_STREAM) as s:
            s.settimeout(5)
            s.connect(path)
            try:
                s.sendall(data)
            except (BrokenPipeError, ConnectionResetError):
                pass
            answer = b""
            while not answer.endswith(b"\n"):
                try:
                    chunk = s.recv(4096)
                except ConnectionResetError:
                    break
                if not chunk:
                    break
                answer += chunk
            return answer

    for data in (b"hello\n", b"copy\n", b"copy today 7\n", b"copy 2024-13-01 1\n",
                 b"copy today text:%FF\n", b"show\nshow\n", b"copy today " + b"x" * 20000,
                 b"copy today text:" + b"%41" * 1001 + b"\n"):
        answer = ask(data)
        require(answer.startswith(b"error "), "%r was answered %r" % (data[:40], answer))
    require(ask(b"copy today text:%27%CE%A9%27\n") == b"ok\n", "a good copy was refused")
    require(desk.read_clipboard() == "Ω", "the copy gave %r" % desk.read_clipboard())
    require(prog.running(), "the instance ended")


# --- no tray host ------------------------------------------------------------------------

@without_tray_host
def check_no_tray_host(desk, args):
    """With no tray host, a start shows the calendar in the middle of the
    screen; a start with --background shows nothing."""
    quiet = desk.start_program([args.program, "--background"], env=ENV, log="background")
    socket = os.path.join(desk.env()["XDG_RUNTIME_DIR"], "tesserin", "instance.socket")
    desk.wait_until(lambda: os.path.exists(socket), 15, "the program to start")
    time.sleep(1.5)
    require(main_window(desk) is None, "--background showed the window")
    succeeds(command(desk, args, "--quit"), "--quit")
    require(quiet.wait(10) == 0, "the quiet start did not end with 0")

    prog = start(desk, args, log="user")
    window = wait_shown(desk, timeout=15)
    desk.screenshot("no-tray-host", crop=window.rect(margin=10))
    width, height = desk.screen
    cx, cy = window.center
    require(abs(cx - width / 2) < 40 and abs(cy - height / 2) < 40,
            "the window is at %r, not in the middle of %dx%d" % (window.center, width, height))
    # A later start toggles it as before.
    again = start(desk, args, log="again")
    require(again.wait(5) == 0, "the later start failed")
    wait_hidden(desk)
    require(prog.running(), "the instance ended")


CHECKS = {name[len("check_"):]: f for name, f in globals().items() if name.startswith("check_")}


def main():
    return run_checks(CHECKS, "cli_", __doc__.splitlines()[0])


if __name__ == "__main__":
    sys.exit(main())
