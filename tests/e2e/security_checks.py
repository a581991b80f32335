#!/usr/bin/env python3
"""End-to-end checks of Tesserin on a machine other users share: what
another local user can do to the settings folder (links planted in an open
one) and to the instance lock and its socket (take the folder first, plant a
link, share a runtime folder), a stopped instance and a flood of
connections, the start-up message box, and the demo's folder.

    security_checks.py --program build/app/tesserin --artifacts DIR CHECK

As root, each check makes two throwaway accounts (useradd), runs the program
as the one ("the victim", with setpriv) and what the other does as that one
("the attacker"), and removes both at the end. As another user, the program
runs as that user, and the cases that need a second account are left out
(said in the output). CHECK is one of the functions named check_* below
(without the prefix), or "all". Logs land in DIR/security_CHECK/.
"""

import grp
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "harness"))
from desktop import run_checks  # noqa: E402
from tesserin import (DEFAULTS, HIVE, WM_CLASS, main_window, on_screen,  # noqa: E402
                      hive_text, registry_folder, require, tesserin_icons, wait_exit,
                      wait_shown)
from reliability_checks import dialogs, reachable_by  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NOT_USED = '"%s" is not used for the instance lock: %s'
# A later start's whole wait for an answer, and some room beside a busy suite.
START_BOUND = 10 + 8
# A folder of Tesserin's own closed: its path and the mode it had.
CLOSED = ('Other users could write in the settings folder "%s" (mode %04o). It is now yours '
          'alone (mode 0700).')


class Users:
    """The victim and the attacker: two throwaway accounts as root (removed
    when left), else the current user as the victim and no attacker."""

    def __init__(self, desk):
        self.desk = desk
        self.made = []
        self.victim = self.attacker = None

    def __enter__(self):
        if os.geteuid() != 0:
            self.victim = pwd.getpwuid(os.geteuid())
            return self
        tag = "%05d" % (os.getpid() % 100000)
        for role in ("v", "a"):
            name = "tsr%s%s" % (role, tag)
            subprocess.run(["userdel", "--force", name], capture_output=True)  # a killed run's
            subprocess.run(["useradd", "--no-create-home", "--user-group", "--shell",
                            "/usr/sbin/nologin", name], check=True, capture_output=True)
            self.made.append(name)
        self.victim, self.attacker = (pwd.getpwnam(name) for name in self.made)
        # The desktop's folder is root's and private: both must pass it.
        os.chmod(self.desk.root, 0o711)
        for top in ("home", "runtime"):
            chown_tree(os.path.join(self.desk.root, top), self.victim)
        return self

    def __exit__(self, *exc):
        for name in self.made:
            subprocess.run(["userdel", "--force", name], capture_output=True)
        # A group that had another member is kept by userdel.
        for name in self.made:
            subprocess.run(["groupdel", name], capture_output=True)
        return False

    def prefix(self, user):
        if user is None or os.geteuid() != 0:
            return []
        return ["setpriv", "--reuid=%d" % user.pw_uid, "--regid=%d" % user.pw_gid,
                "--clear-groups", "--"]

    def run_as(self, user, argv):
        """Runs a command as that user; fails the check when it fails."""
        result = subprocess.run(self.prefix(user) + argv, capture_output=True, timeout=20)
        require(result.returncode == 0, "%s failed: %s" % (" ".join(argv), result.stderr))
        return result.stdout.decode(errors="replace")

    def start(self, args, log, env=None, cwd=None, umask=None):
        """Starts the program as the victim (in cwd, under umask)."""
        prefix = self.prefix(self.victim)
        command, base = reachable_by(self.desk, prefix, args.program)
        if cwd:
            command = ["env", "-C", cwd] + command
        if umask is not None:
            command = ["sh", "-c", 'umask %03o && exec "$@"' % umask, "sh"] + command
        return self.desk.start_program(prefix + command, env=dict(base, **(env or {})), log=log)

    def folder(self, path, mode, owner=None):
        """Makes a folder (anew) of that user's (the victim's by default)."""
        if os.path.lexists(path):
            shutil.rmtree(path)
        os.makedirs(path)
        owner = owner or self.victim
        if os.geteuid() == 0:
            os.chown(path, owner.pw_uid, owner.pw_gid)
        os.chmod(path, mode)
        return path


def chown_tree(top, user):
    for base, subfolders, files in os.walk(top):
        for name in [base] + [os.path.join(base, f) for f in files]:
            os.chown(name, user.pw_uid, user.pw_gid)


def log_text(program):
    with open(program.log_path, errors="replace") as f:
        return f.read()



def runs_guarded(desk, users, args, name, env=None, notes=(), cwd=None, later_cwd=None):
    """The victim's start docks its icon, says on standard error each
    folder it passed over and why, and guards its session: a later start is
    handed to it at once (status 0, the window shows) and adds no icon.
    Ends it."""
    first = users.start(args, log=name, env=env, cwd=cwd)
    desk.find_docked_icon(WM_CLASS, timeout=15)
    text = log_text(first)
    for note in notes:
        require(note in text, "%s: the start did not say %r; it said:\n%s" % (name, note, text))
    require("without the one-instance guard" not in text, "%s: unguarded: %s" % (name, text))
    began = time.monotonic()
    later = users.start(args, log=name + "-later", env=env, cwd=later_cwd or cwd)
    status = wait_exit(later, START_BOUND, "%s: the later start" % name)
    require(status == 0, "%s: the later start ended with %r: %s" % (
        name, status, log_text(later)))
    print("%s: the later start was handed over in %.2fs" % (name, time.monotonic() - began))
    wait_shown(desk)
    time.sleep(1.0)
    require(len(tesserin_icons(desk)) == 1, "%s: icons docked: %r" % (name, tesserin_icons(desk)))
    desk.end_program(first, timeout=10)
    desk.wait_no_docked_icon(WM_CLASS)


# --- the folder of the lock and the socket -----------------------------------------------

def check_runtime_folder(desk, args):
    """Another user's folder never stops the program from starting, and it
    never trusts one: the tesserin-<uid> folder in the temporary folder made
    first by another user (before: every start failed at once with "another
    Tesserin holds ... but does not answer"), a runtime folder another user
    owns, a relative one (before: two starts from different folders were
    both the one instance), one too long for a socket (before: nothing was
    said and a later start waited 10 s). Each start says which folder it
    passed over and why, and guards the session all the same. With no safe
    folder at all, it starts without the guard and says so."""
    with Users(desk) as users:
        root = desk.root
        # A shared temporary folder, as /tmp is.
        shared = users.folder(os.path.join(root, "shared-tmp"), 0o1777,
                              owner=pwd.getpwuid(0))
        uid = users.victim.pw_uid
        taken = os.path.join(shared, "tesserin-%d" % uid)
        cache = os.path.join(root, "home", ".cache")
        base = {"TMPDIR": shared, "XDG_CACHE_HOME": cache}
        if users.attacker:
            users.run_as(users.attacker, ["mkdir", "-m", "0777", taken])
            runs_guarded(desk, users, args, "temporary-folder-taken",
                         env=dict(base, XDG_RUNTIME_DIR=""),
                         notes=[NOT_USED % (taken, "it belongs to another user (user id %d)"
                                            % users.attacker.pw_uid)])
            foreign = users.folder(os.path.join(root, "their-runtime"), 0o700, users.attacker)
            runs_guarded(desk, users, args, "runtime-folder-of-another-user",
                         env=dict(base, XDG_RUNTIME_DIR=foreign),
                         notes=[NOT_USED % (foreign, "it belongs to another user (user id %d)"
                                            % users.attacker.pw_uid)])
            shutil.rmtree(taken)
        else:
            print("skipped: the cases of another user's folders (they need root)")

        # Started from two different folders: one instance all the same.
        here = users.folder(os.path.join(root, "here"), 0o755)
        there = users.folder(os.path.join(root, "there"), 0o755)
        runs_guarded(desk, users, args, "relative-runtime-folder",
                     env=dict(base, XDG_RUNTIME_DIR="."), cwd=here, later_cwd=there,
                     notes=[NOT_USED % (".", "it is not an absolute path")])

        # 105 characters: the socket's path would not fit.
        long_runtime = os.path.join(root, "r" * (105 - len(root) - 1))
        users.folder(long_runtime, 0o700)
        runs_guarded(desk, users, args, "runtime-folder-too-long",
                     env=dict(base, XDG_RUNTIME_DIR=long_runtime),
                     notes=[NOT_USED % (long_runtime + "/tesserin",
                                        "its path is too long for a socket")])

        # Nothing safe: the temporary folder's taken, the cache open to all.
        users.folder(taken, 0o777)
        open_cache = users.folder(os.path.join(root, "open-cache"), 0o777)
        program = users.start(args, log="no-safe-folder",
                              env=dict(base, XDG_RUNTIME_DIR="", XDG_CACHE_HOME=open_cache))
        desk.find_docked_icon(WM_CLASS, timeout=15)
        text = log_text(program)
        require("starting without the one-instance guard" in text and
                NOT_USED % (open_cache, "other users may write in it (mode 0777)") in text,
                "with no safe folder, the start said:\n%s" % text)
        desk.end_program(program, timeout=10)


def check_lock_link(desk, args):
    """A link planted as the lock file in a folder others may write (before:
    the program wrote its process id into the file the link named): the
    folder is passed over, the file stays as it was, and the program starts
    and guards its session in a folder of its own."""
    with Users(desk) as users:
        planter = users.attacker or users.victim
        notes = os.path.join(desk.root, "home", "notes.txt")
        with open(notes, "w") as f:
            f.write("the victim's notes\n")
        if users.attacker:
            os.chown(notes, users.victim.pw_uid, users.victim.pw_gid)
        os.chmod(notes, 0o644)
        shared = users.folder(os.path.join(desk.root, "shared-tmp"), 0o1777,
                              owner=pwd.getpwuid(0))
        base = {"TMPDIR": shared, "XDG_CACHE_HOME": os.path.join(desk.root, "home", ".cache")}
        runtime = os.path.join(desk.root, "runtime")
        for name, runtime_mode in [("lax-runtime-folder", 0o777), ("lax-tesserin-folder", 0o711)]:
            users.folder(runtime, runtime_mode)
            lax = users.folder(os.path.join(runtime, "tesserin"), 0o777)
            link = os.path.join(lax, "instance.lock")
            users.run_as(planter, ["ln", "-s", notes, link])
            why = "other users may write in it (mode 0777)"
            try:
                runs_guarded(desk, users, args, name, env=base,
                             notes=[NOT_USED % (runtime if runtime_mode == 0o777 else lax, why)])
            finally:
                with open(notes) as f:
                    text = f.read()
                require(text == "the victim's notes\n",
                        "%s: the notes were written: %r" % (name, text))
            require(os.path.islink(link), "%s: the planted link was touched" % name)
        users.folder(runtime, 0o700)


# --- the settings folder -----------------------------------------------------------------

def mode(path):
    return os.lstat(path).st_mode & 0o7777


def check_settings_folder(desk, args):
    """Under umask 000 the settings folders and file the program makes are
    the user's alone (before: drwxrwxrwx). The program's folders left open
    to all (as an older Tesserin made them) hold what another user planted:
    the old temporary name as a link to a file of the victim's and the
    settings file as a link to a 0666 file of their own. At the victim's
    exit both folders are closed (0700), which it says once each, and
    nothing is written through either link (before: the victim's file
    became -rw-rw-rw- and began with the settings' header); the link to the
    other user's file is refused, and said so once."""
    with Users(desk) as users:
        config = os.path.join(desk.root, "home", ".config")
        folder = registry_folder(desk)
        program = users.start(args, log="umask-000", umask=0)
        desk.find_docked_icon(WM_CLASS, timeout=15)
        end_quietly(desk, program)
        for path, wanted in [(os.path.join(config, "Tesserin"), 0o700), (folder, 0o700),
                             (os.path.join(folder, HIVE), 0o600)]:
            require(mode(path) == wanted, "under umask 000, %s has mode %04o" % (path, mode(path)))

        planter = users.attacker or users.victim
        secret = os.path.join(desk.root, "home", "secret.txt")
        with open(secret, "w") as f:
            f.write("the victim's secret\n")
        if users.attacker:
            os.chown(secret, users.victim.pw_uid, users.victim.pw_gid)
        os.chmod(secret, 0o600)
        theirs = os.path.join(desk.root, "theirs.reg")
        with open(theirs, "w") as f:
            f.write(hive_text(DEFAULTS))
        if users.attacker:
            os.chown(theirs, users.attacker.pw_uid, users.attacker.pw_gid)
        os.chmod(theirs, 0o666)
        with open(theirs) as f:
            their_text = f.read()
        for made in (os.path.dirname(folder), folder):
            os.chmod(made, 0o777)  # as an older Tesserin made them under umask 000
        os.unlink(os.path.join(folder, HIVE))
        users.run_as(planter, ["ln", "-s", secret, os.path.join(folder, "." + HIVE + ".tmp")])
        users.run_as(planter, ["ln", "-s", theirs, os.path.join(folder, HIVE)])
        program = users.start(args, log="planted-links")
        desk.find_docked_icon(WM_CLASS, timeout=15)
        end_quietly(desk, program)
        with open(secret) as f:
            text = f.read()
        require(text == "the victim's secret\n" and mode(secret) == 0o600,
                "the victim's file became %04o: %r" % (mode(secret), text[:80]))
        with open(theirs) as f:
            require(f.read() == their_text and mode(theirs) == 0o666,
                    "the other user's file was written")
        said = log_text(program)
        for made in (os.path.dirname(folder), folder):
            require(mode(made) == 0o700, "%s was left with mode %04o" % (made, mode(made)))
            closed = CLOSED % (made, 0o777)
            require(said.count(closed) == 1, "the exit did not say once %r:\n%s" % (closed, said))
        if users.attacker:
            refusal = ('The settings file "%s" is not written: it is a link that belongs to '
                       'another user. Nothing was changed.' % os.path.join(folder, HIVE))
            require(said.count(refusal) == 1, "the exit said:\n%s" % said)


def check_settings_group_umask(desk, args):
    """Under umask 002 with the user-private group useradd makes, a 0775
    ~/.config and ~/.config/Tesserin are the user's alone: the settings are
    saved and both folders left as they are (before: "other users may write
    in it (mode 0775)" and nothing saved, on every run). Once the group has
    a second member, Tesserin's own folder is closed (0700) and said so,
    and a shared ~/.config with no folder of Tesserin's in it is refused,
    nothing made in it."""
    if os.geteuid() != 0:
        print("settings_group_umask: left out: needs root for the accounts and their group")
        return
    with Users(desk) as users:
        config = os.path.join(desk.root, "home", ".config")
        own = os.path.join(config, "Tesserin")
        folder = registry_folder(desk)
        users.folder(config, 0o775)
        users.folder(own, 0o775)
        program = users.start(args, log="umask-002", umask=0o002)
        desk.find_docked_icon(WM_CLASS, timeout=15)
        end_quietly(desk, program)
        said = log_text(program)
        require("not stored" not in said, "a private group's folder was refused:\n%s" % said)
        require(os.path.exists(os.path.join(folder, HIVE)), "no settings were saved:\n%s" % said)
        require(mode(config) == 0o775 and mode(own) == 0o775,
                "the folders became %04o and %04o" % (mode(config), mode(own)))

        group = grp.getgrgid(users.victim.pw_gid).gr_name
        subprocess.run(["gpasswd", "--add", users.attacker.pw_name, group], check=True,
                       capture_output=True)
        program = users.start(args, log="shared-group", umask=0o002)
        desk.find_docked_icon(WM_CLASS, timeout=15)
        end_quietly(desk, program)
        said = log_text(program)
        require(said.count(CLOSED % (own, 0o775)) == 1, "the exit said:\n%s" % said)
        require(mode(own) == 0o700, "%s has mode %04o" % (own, mode(own)))

        shutil.rmtree(own)
        program = users.start(args, log="shared-config", umask=0o002)
        # With no settings file, the start's first write (the program's key)
        # is refused: its messages come in boxes at start-up (the reason's
        # text is checked by the unit tests), and the exit's failures are
        # written to standard error.
        desk.wait_until(lambda: dialogs(desk), 15, "the message about the shared folder")
        for _ in range(3):  # the folder refused, then the key not made
            if not dialogs(desk):
                break
            desk.key("Return")
            time.sleep(0.5)
        desk.wait_until(lambda: not dialogs(desk), 5, "the messages to close")
        desk.find_docked_icon(WM_CLASS, timeout=15)
        end_quietly(desk, program)
        said = log_text(program)
        require("Failed to create key" in said, "the exit said:\n%s" % said)
        require(not os.path.exists(own), "%s was made in a shared folder" % own)


def end_quietly(desk, program):
    status = desk.end_program(program, timeout=10)
    require(status == 0, "the program ended with %r: %s" % (status, log_text(program)))


# --- a stopped instance, a flood -------------------------------------------------------

def check_stopped_instance(desk, args):
    """The running instance stopped (SIGSTOP): more later starts than its
    listen queue holds each end within their wait, saying that it does not
    answer (before: the first gave up after 10 s, the next ones waited in
    connect for good). Running again, it takes none of them for a click, and
    answers the next start."""
    with Users(desk) as users:
        first = users.start(args, log="first")
        desk.find_docked_icon(WM_CLASS, timeout=15)
        first.signal(signal.SIGSTOP)
        try:
            began = time.monotonic()
            later = [users.start(args, log="later-%02d" % i) for i in range(14)]
            for i, program in enumerate(later):
                left = max(began + START_BOUND + 10 - time.monotonic(), 0.1)
                status = wait_exit(program, left, "later start %d beside a stopped instance" % i)
                require(status == 1, "later start %d ended with %r" % (i, status))
                require("does not answer" in log_text(program),
                        "later start %d said: %s" % (i, log_text(program)))
            print("14 later starts beside the stopped instance ended in %.1fs"
                  % (time.monotonic() - began))
        finally:
            first.signal(signal.SIGCONT)
        time.sleep(2.0)
        require(not on_screen(main_window(desk)), "starts that gave up were taken for a click")
        again = users.start(args, log="again")
        require(wait_exit(again, START_BOUND, "the start after SIGCONT") == 0,
                "the start after SIGCONT failed: %s" % log_text(again))
        wait_shown(desk)


FLOODER = r"""
import socket, sys, time
path, seconds, hold = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
held, made, refused = [], 0, 0
end = time.monotonic() + seconds
while time.monotonic() < end:
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.setblocking(False)
    try:
        s.connect(path)
    except OSError:
        refused += 1
        s.close()
        continue
    made += 1
    if len(held) < hold:
        held.append(s)          # silent, and kept open
    else:
        s.close()
print(made, refused)
"""


def process_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def open_descriptors(pid):
    return len(os.listdir("/proc/%d/fd" % pid))


def check_flood(desk, args):
    """A flood of connections from the user's own processes, held open and
    made anew as fast as they go, for 3 seconds: the instance keeps a few
    open at a time and spends little processor time on it (printed; before:
    73 % of a core at its file limit), and answers the next start once the
    flood has ended."""
    with Users(desk) as users:
        first = users.start(args, log="first")
        desk.find_docked_icon(WM_CLASS, timeout=15)
        pid = first.own_pid()
        socket_path = os.path.join(desk.root, "runtime", "tesserin", "instance.socket")
        before_fds = open_descriptors(pid)
        hz = os.sysconf("SC_CLK_TCK")
        ticks = process_ticks(pid)
        began = time.monotonic()
        # One holds what it makes, one closes each at once and makes more.
        flooders = [subprocess.Popen(users.prefix(users.victim) +
                                     [sys.executable, "-c", FLOODER, socket_path, "3", hold],
                                     stdout=subprocess.PIPE) for hold in ("400", "0")]
        most_fds = 0
        while any(f.poll() is None for f in flooders):
            most_fds = max(most_fds, open_descriptors(pid) - before_fds)
            time.sleep(0.05)
        took = time.monotonic() - began
        cpu = (process_ticks(pid) - ticks) / hz
        counts = [f.communicate()[0].decode().split() for f in flooders]
        made = sum(int(c[0]) for c in counts)
        refused = sum(int(c[1]) for c in counts)
        print("flood: %d connections made, %d refused in %.1fs; the instance took %.0f ms of "
              "processor time (%.0f %% of a core) and held at most %d more descriptors"
              % (made, refused, took, cpu * 1000, 100 * cpu / took, most_fds))
        require(made > 0, "the flood made no connection")
        require(most_fds <= 24, "the instance held %d more descriptors" % most_fds)
        # Loosely: a fraction of a core, not the whole of one.
        require(cpu / took < 0.5, "the flood took %.0f %% of a core" % (100 * cpu / took))
        began = time.monotonic()
        later = users.start(args, log="after-the-flood")
        require(wait_exit(later, START_BOUND, "the start after the flood") == 0,
                "the start after the flood failed: %s" % log_text(later))
        print("the start after the flood was handed over in %.2fs" % (time.monotonic() - began))
        wait_shown(desk)
        require(first.running(), "the instance ended")


# --- the start-up message box ----------------------------------------------------------

def check_message_box_listens(desk, args):
    """While the start-up's message box (a damaged settings file) waits for
    the user, a later start is handed over at once (before: the socket was
    not listening yet, and the later start waited 10 s and failed)."""
    with Users(desk) as users:
        folder = registry_folder(desk)
        os.makedirs(folder)
        with open(os.path.join(folder, "HKEY_LOCAL_MACHINE.reg"), "w") as f:
            f.write("not a settings file\n")
        if users.attacker:
            chown_tree(os.path.join(desk.root, "home"), users.victim)
        first = users.start(args, log="first")
        desk.wait_until(lambda: dialogs(desk), 15, "the message about the damaged file")
        began = time.monotonic()
        later = users.start(args, log="later")
        status = wait_exit(later, START_BOUND, "the start beside the message box")
        took = time.monotonic() - began
        require(status == 0, "the start beside the message box ended with %r: %s" % (
            status, log_text(later)))
        require(took < 5, "the start beside the message box took %.1fs" % took)
        print("the start beside the message box was handed over in %.2fs" % took)
        desk.key("Return")
        desk.wait_until(lambda: not dialogs(desk), 5, "the message to close")
        desk.find_docked_icon(WM_CLASS, timeout=15)
        require(first.running(), "the program ended")


# --- the demo's folder -------------------------------------------------------------------

def check_demo_folder(desk, args):
    """The demo given a folder of the user's that holds files (as
    TESSERIN_DEMO_DIR=~/Pictures; before: everything in it was deleted) keeps
    them, and puts its screenshots into a new subfolder of its own, which it
    names."""
    pictures = os.path.join(desk.root, "Pictures")
    os.makedirs(os.path.join(pictures, "2026"))
    kept = {"holiday.jpg": "sunshine", "2026/winter.jpg": "snow", ".hidden": "quiet"}
    for name, text in kept.items():
        with open(os.path.join(pictures, name), "w") as f:
            f.write(text)
    demo = subprocess.run([sys.executable, "-B", os.path.join(SOURCE, "scripts", "demo.py"),
                           "--program", args.program, "--shots", pictures],
                          capture_output=True, timeout=100, text=True)
    with open(os.path.join(desk.artifacts, "demo.log"), "w") as f:
        f.write(demo.stdout + demo.stderr)
    require(demo.returncode == 0, "the demo failed: %s" % demo.stderr[-2000:])
    for name, text in kept.items():
        path = os.path.join(pictures, name)
        require(os.path.exists(path), "the demo deleted %s" % name)
        with open(path) as f:
            require(f.read() == text, "the demo changed %s" % name)
    match = re.search(r"^Screenshots are in (.+)$", demo.stdout, re.M)
    require(match, "the demo named no folder: %s" % demo.stdout)
    shots = match.group(1)
    require(os.path.dirname(shots) == pictures, "the screenshots went to %s" % shots)
    require(any(n.endswith(".png") for n in os.listdir(shots)),
            "no screenshots in %s" % shots)
    require(sorted(os.listdir(pictures)) == sorted(["2026", "holiday.jpg", ".hidden",
                                                    os.path.basename(shots)]),
            "the folder holds %r" % os.listdir(pictures))


CHECKS = {name[len("check_"):]: value for name, value in globals().items()
          if name.startswith("check_")}

if __name__ == "__main__":
    sys.exit(run_checks(CHECKS, "security_", __doc__))
