#!/usr/bin/env python3
"""End-to-end checks of `tesserin --type`: the date typed into a focused text
field of a program of the checks' own (type_receiver), exactly, under several
keyboard layouts and locales, with the keymap as it was afterwards and the
clipboard untouched; with modifier keys still held; how long it takes; and
the clipboard fallback where nothing can type. The real program on a private
Xvfb display.

    type_checks.py --program build/app/tesserin --receiver build/tests/e2e/type_receiver
                   --portal build/tests/e2e/tesserin_remote_desktop_portal --artifacts DIR CHECK

CHECK is one of the functions named check_* below (without the prefix), or
"all". Logs land in DIR/type_CHECK/.
"""

import functools
import json
import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "harness"))
from desktop import CheckFailed, run_checks  # noqa: E402
from sessions import SwayDesktop  # noqa: E402
from tesserin import ENV, require  # noqa: E402
from cli_checks import end_detached, instance_pid  # noqa: E402

LAYOUTS = ["us", "de", "fr", "ru", "jp"]
LOCALES = ["en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "ja_JP.UTF-8"]
DAY = "2024-02-29"
# A custom format with quoted literals holding what layouts lack or place on
# AltGr and dead keys, quotes of the other kind, separators inside quotes,
# and characters outside any quotes; the same text in every locale.
CUSTOM = "yyyy-mm-dd '«Ωé ß ñ Я 年月日»' \"@€|~^`{}[]\\'/:\" ✓&%"
CUSTOM_TYPED = "2024-02-29 «Ωé ß ñ Я 年月日» @€|~^`{}[]\\'/: ✓&%"
FIXED_CODES = ["1", "2", "3", "4", "5"]
# More characters that no layout has than a keymap has spare key codes (19
# under Xvfb): they go in turns, each on the spare codes and back.
MANY = "".join(chr(0x4E00 + i) for i in range(45))
MANY_FORMAT, MANY_TYPED = "'%s' yyyy" % MANY, "%s 2024" % MANY
# 30 characters, for the time it takes.
TIMED_FORMAT, TIMED_DAY, TIMED_TEXT = ("dddd, mmmm dd, yyyy.", "2024-09-25",
                                       "Wednesday, September 25, 2024.")
FALLBACK_TEXT = "could not type here; the date is on the clipboard: paste it"


def tesserin(desk, args, *words, env=None, timeout=20):
    """Runs `tesserin WORDS...` on the desktop, as its user, to its end."""
    return subprocess.run(getattr(desk, "run_as", []) + [desk_path(desk, args.program)]
                          + list(words), env=desk.env(dict(ENV, **(env or {}))),
                          capture_output=True, text=True, timeout=timeout)


def desk_path(desk, path):
    """The program, where the desktop's user can run it."""
    return desk.reachable(path) if hasattr(desk, "reachable") else path


def printed(desk, args, code, locale):
    """The text --print gives for a fixed format in a locale (the formatter's
    own checks hold it): what typing must give too."""
    result = tesserin(desk, args, "--print", "--date", DAY, code,
                      env={"LANG": locale, "LC_ALL": locale})
    require(result.returncode == 0, "--print %s in %s: %s" % (code, locale, result.stderr))
    return result.stdout.rstrip("\n")


def keymap(desk):
    return desk._run(["xkbcomp", "-xkb", desk.display, "-"]).stdout


class Receiver:
    """The focused text field, and what arrives in it."""

    def __init__(self, desk, args, platform="xcb"):
        self.program = desk.start_program([desk_path(desk, args.receiver)], env={
            "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "QT_QPA_PLATFORM": platform})
        self.program.expect(r"^ready$", timeout=15)

    def clear(self):
        self.program.send("clear")
        self.program.expect(r"^cleared$")

    def arrival(self, expected, timeout=5.0):
        """When the field came to hold exactly the expected text (steady
        clock, nanoseconds); fails naming what it holds instead."""
        try:
            return int(self.program.expect(r"^(\d+) %s$" % re.escape(expected), timeout)[1])
        except CheckFailed:
            held = [line.split(" ", 1)[1] for line in self.program.lines if
                    re.match(r"^\d+ ", line)]
            raise CheckFailed("the field holds %r, not %r" % (held[-1] if held else "",
                                                              expected)) from None


def type_into(desk, args, receiver, words, expected, env=None):
    receiver.clear()
    started = time.monotonic_ns()
    result = tesserin(desk, args, "--type", *words, env=env)
    require(result.returncode == 0, "--type %s ended with %d: %s" % (
        " ".join(words), result.returncode, result.stderr.strip()))
    return receiver.arrival(expected) - started


def _check_layout(desk, args, layout):
    """Every fixed format in every locale, and the custom format, typed
    exactly under the layout, and more missing characters than there are
    spare key codes; the keymap the same afterwards, and the clipboard as it
    was."""
    desk._run(["setxkbmap", layout])
    before = keymap(desk)
    desk.set_clipboard("held before typing")
    receiver = Receiver(desk, args)
    for locale in LOCALES:
        env = {"LANG": locale, "LC_ALL": locale}
        cases = [(code, printed(desk, args, code, locale)) for code in FIXED_CODES]
        cases.append((CUSTOM, CUSTOM_TYPED))
        for words, expected in cases:
            try:
                type_into(desk, args, receiver, [words, "--date", DAY], expected, env)
            except CheckFailed as failure:
                raise CheckFailed("%s, %s, format %s: %s" % (layout, locale, words, failure))
    type_into(desk, args, receiver, [MANY_FORMAT, "--date", DAY], MANY_TYPED)
    require(keymap(desk) == before, "the keymap of %s changed with the typing" % layout)
    require(desk.read_clipboard() == "held before typing",
            "the clipboard holds %r after typing" % desk.read_clipboard())


for _layout in LAYOUTS:
    globals()["check_x11_" + _layout] = functools.partial(_check_layout, layout=_layout)


def check_x11_held_modifiers(desk, args):
    """A key binding's Super and Shift still held when the command starts
    (held here through XTEST): the text is typed exactly all the same, under
    two layouts; and with Caps Lock on."""
    receiver = Receiver(desk, args)
    for layout in ("us", "de"):
        desk._run(["setxkbmap", layout])
        for words, expected in (([CUSTOM], CUSTOM_TYPED), (["3"], "Thursday, February 29, 2024")):
            desk._run(["xdotool", "keydown", "super", "shift"])
            try:
                type_into(desk, args, receiver, words + ["--date", DAY], expected)
            finally:
                desk._run(["xdotool", "keyup", "super", "shift"])
    # Caps Lock on: the keys are read with it in force, so letters keep their case.
    desk._run(["xdotool", "key", "Caps_Lock"])
    try:
        type_into(desk, args, receiver, [CUSTOM, "--date", DAY], CUSTOM_TYPED)
        type_into(desk, args, receiver, ["3", "--date", DAY], "Thursday, February 29, 2024")
        leds = desk._run(["xset", "q"]).stdout.decode()
        require(re.search(r"Caps Lock:\s+on", leds), "Caps Lock is off after typing:\n" + leds)
    finally:
        desk._run(["xdotool", "key", "Caps_Lock"])
    # Released, keys typed by hand are themselves again: nothing stuck.
    receiver.clear()
    desk._run(["xdotool", "type", "ok"])
    receiver.arrival("ok")


def check_x11_timing(desk, args):
    """The time from the command's start to the last of 30 characters in
    the field, median of 20 runs (in the check's output and its artifacts)."""
    _timing(desk, args, Receiver(desk, args), "X11")


def _timing(desk, args, receiver, where):
    times = [type_into(desk, args, receiver, [TIMED_FORMAT, "--date", TIMED_DAY], TIMED_TEXT,
                       {"LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8"}) / 1e6
             for _ in range(20)]
    report = "typing 30 characters on %s: median %.1f ms (min %.1f, max %.1f, 20 runs)" % (
        where, statistics.median(times), min(times), max(times))
    print(report)
    if desk.artifacts:
        with open(os.path.join(desk.artifacts, "timing.txt"), "a") as f:
            f.write(report + "\n")
        # Every run's figure, for the benchmark report.
        with open(os.path.join(desk.artifacts, "timing.jsonl"), "a") as f:
            f.write(json.dumps({"where": where, "ms": times}) + "\n")
    require(statistics.median(times) < 1000, report)


def _check_sway(desk, args, platform):
    """On headless sway, through the virtual keyboard: every fixed format in
    four locales and the custom format reach the text field exactly, with
    sway's own layout and with de in its input config, and with Super and
    Shift held on another keyboard."""
    receiver = Receiver(desk, args, platform)
    for layout in ("us", "de"):
        desk._run(["swaymsg", "input", "type:keyboard", "xkb_layout", layout])
        for locale in ("en_US.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8", "ja_JP.UTF-8"):
            env = {"LANG": locale, "LC_ALL": locale}
            cases = [(code, printed(desk, args, code, locale)) for code in FIXED_CODES]
            cases.append((CUSTOM, CUSTOM_TYPED))
            for words, expected in cases:
                try:
                    type_into(desk, args, receiver, [words, "--date", DAY], expected, env)
                except CheckFailed as failure:
                    raise CheckFailed("sway with %s, %s, format %s: %s" % (
                        layout, locale, words, failure))
    # Super and Shift held on the user's keyboard (wtype's, holding them for
    # 5 s) do not combine with the typing: its keyboard has modifiers of its own.
    holder = desk._spawn(["wtype", "-M", "logo", "-M", "shift", "-s", "5000"], log="wtype-held")
    time.sleep(0.5)
    try:
        type_into(desk, args, receiver, [CUSTOM, "--date", DAY], CUSTOM_TYPED)
    finally:
        desk._end(holder)
    # The user's own keyboard types as before: wtype stands in for it.
    receiver.clear()
    desk._run(["wtype", "-s", "50", "ok"])
    receiver.arrival("ok")


def check_sway_native(desk, args):
    """A native Wayland text field on sway."""
    _check_sway(desk, args, "wayland")


def check_sway_xwayland(desk, args):
    """An X program's text field on sway's XWayland: typed the Wayland way."""
    _check_sway(desk, args, "xcb")


def check_sway_timing(desk, args):
    """As x11_timing, on sway into a native Wayland field: on the headless
    seat, which has no keyboard until the command makes one (it gives the
    programs 100 ms to take it up), and with a keyboard of the user's on the
    seat (a virtual one that wtype holds while it waits)."""
    receiver = Receiver(desk, args, "wayland")
    _timing(desk, args, receiver, "sway, no keyboard on the seat before")
    desk._spawn(["wtype", "-s", "600000", "-k", "Escape"], log="wtype")
    time.sleep(0.5)
    _timing(desk, args, receiver, "sway, a keyboard on the seat")


for _check in (check_sway_native, check_sway_xwayland, check_sway_timing):
    _check.desktop = SwayDesktop


def check_fallback_no_xtest(desk, args):
    """On a display without XTEST the date goes to the clipboard through the
    instance --copy starts, the command says so and ends with 3; the field
    gets nothing."""
    receiver = Receiver(desk, args)
    receiver.clear()
    result = tesserin(desk, args, "--type", "2", "--date", DAY)
    try:
        require(result.returncode == 3, "ended with %d: %s" % (result.returncode, result.stderr))
        require(result.stderr.strip() == "tesserin: " + FALLBACK_TEXT,
                "the message is %r" % result.stderr)
        require(desk.read_clipboard() == "February 29, 2024",
                "the clipboard holds %r" % desk.read_clipboard())
        receiver.program.drain(0.3)
        require(not any(re.match(r"^\d+ ", line) for line in receiver.program.lines),
                "the field got text: %r" % receiver.program.lines)
    finally:
        end_instance(desk)


check_fallback_no_xtest.desktop_options = lambda args: {"server_args": ["-extension", "XTEST"]}


def check_fallback_nowhere(desk, args):
    """With no display at all nothing types and nothing can copy: status 1
    and the copy's own message, never silence."""
    result = tesserin(desk, args, "--type", "--date", DAY, env={"DISPLAY": ""})
    require(result.returncode == 1, "ended with %d: %s" % (result.returncode, result.stderr))
    require(result.stderr.strip() != "" and FALLBACK_TEXT not in result.stderr,
            "the message is %r" % result.stderr)


# A Wayland session whose compositor cannot be reached: neither its virtual
# keyboard nor anything else of it; what is left is the portal, on the
# desktop's session bus.
WAYLAND_WITHOUT_COMPOSITOR = {"WAYLAND_DISPLAY": "wayland-absent", "XDG_SESSION_TYPE": "wayland"}
PORTAL_FORMAT, PORTAL_TEXT = "yyyy-mm-dd 'Ωé ß Я 年 €'", "2024-02-29 Ωé ß Я 年 €"
# The keysyms of its characters: Latin-1 as they are, the others by the
# keysyms X names them with (Greek_OMEGA, Cyrillic_YA, EuroSign), else
# Unicode's keysym (0x1000000 and the code point).
PORTAL_KEYSYMS = [{"Ω": 0x7d9, "Я": 0x6f1, "€": 0x20ac}.get(
    c, ord(c) if ord(c) < 0x100 else 0x1000000 + ord(c)) for c in PORTAL_TEXT]


def end_instance(desk):
    """Ends the instance a fallback started, if one did."""
    try:
        pid = instance_pid(desk)
    except OSError:
        return
    if pid:
        end_detached(desk, pid)


def start_portal(desk, args, mode):
    portal = desk.start_program([args.portal, mode], log="portal-" + mode)
    portal.expect(r"^portal ready$")
    return portal


def portal_calls(portal):
    portal.drain(0.3)
    return portal.lines[portal.lines.index("portal ready") + 1:]


def check_portal_typed(desk, args):
    """On a Wayland session without the virtual keyboard, through the
    portal's RemoteDesktop: a session with the keyboard alone, started (the
    user asked), each character's keysym pressed and released in order, the
    session closed; the command ends with 0 and the clipboard is untouched."""
    desk.start_session_bus()
    portal = start_portal(desk, args, "grant")
    desk.set_clipboard("held before typing")
    result = tesserin(desk, args, "--type", "--date", DAY, PORTAL_FORMAT,
                      env=WAYLAND_WITHOUT_COMPOSITOR)
    require(result.returncode == 0, "ended with %d: %s" % (result.returncode, result.stderr))
    expected = (["CreateSession", "SelectDevices types=1", "Start"]
                + ["keysym %d %d" % (sym, state) for sym in PORTAL_KEYSYMS for state in (1, 0)]
                + ["Close"])
    calls = portal_calls(portal)
    require(calls == expected, "the portal got:\n  %s\nnot:\n  %s" % (
        "\n  ".join(calls), "\n  ".join(expected)))
    require(desk.read_clipboard() == "held before typing",
            "the clipboard holds %r after typing" % desk.read_clipboard())


def check_portal_refused(desk, args):
    """A portal that turns the session down (the user cancelled), or grants
    it without the keyboard: no key is sent, the session is closed, the date
    goes to the clipboard through the instance, the command says so and ends
    with 3. An X window with the focus gets nothing either."""
    desk.start_session_bus()
    receiver = Receiver(desk, args)
    try:
        for mode in ("refuse", "pointer"):
            portal = start_portal(desk, args, mode)
            desk.set_clipboard("held before typing")
            result = tesserin(desk, args, "--type", "2", "--date", DAY,
                              env=WAYLAND_WITHOUT_COMPOSITOR)
            require(result.returncode == 3, "%s: ended with %d: %s" % (
                mode, result.returncode, result.stderr))
            require(result.stderr.strip() == "tesserin: " + FALLBACK_TEXT,
                    "%s: the message is %r" % (mode, result.stderr))
            require(desk.read_clipboard() == "February 29, 2024",
                    "%s: the clipboard holds %r" % (mode, desk.read_clipboard()))
            calls = portal_calls(portal)
            require(calls == ["CreateSession", "SelectDevices types=1", "Start", "Close"],
                    "%s: the portal got %r" % (mode, calls))
            desk.end_program(portal)
        receiver.program.drain(0.3)
        require(not any(re.match(r"^\d+ ", line) for line in receiver.program.lines),
                "the field got text: %r" % receiver.program.lines)
    finally:
        end_instance(desk)


def check_wayland_session_without_ways(desk, args):
    """A Wayland session with neither the virtual keyboard nor a portal:
    XTEST types only while an X program has the focus (XWayland's X focus is
    on none while a Wayland program has it); with none, the fallback."""
    desk.start_session_bus()
    result = tesserin(desk, args, "--type", "2", "--date", DAY, env=WAYLAND_WITHOUT_COMPOSITOR)
    try:
        require(result.returncode == 3, "with no X focus: ended with %d: %s" % (
            result.returncode, result.stderr))
        require(desk.read_clipboard() == "February 29, 2024",
                "the clipboard holds %r" % desk.read_clipboard())
        receiver = Receiver(desk, args)
        receiver.clear()
        result = tesserin(desk, args, "--type", "2", "--date", DAY,
                          env=WAYLAND_WITHOUT_COMPOSITOR)
        require(result.returncode == 0, "with an X program focused: ended with %d: %s" % (
            result.returncode, result.stderr))
        receiver.arrival("February 29, 2024")
    finally:
        end_instance(desk)


CHECKS = {name[len("check_"):]: f for name, f in globals().items() if name.startswith("check_")}


def main():
    return run_checks(CHECKS, "type_", __doc__.splitlines()[0],
                      lambda parser: (parser.add_argument("--receiver", required=True),
                                      parser.add_argument("--portal")))


if __name__ == "__main__":
    sys.exit(main())
