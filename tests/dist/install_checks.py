#!/usr/bin/env python3
"""Checks that Tesserin installs as the README says, from a built tree.

    install_checks.py --build BUILD --source SOURCE CHECK

CHECK is one of:
  install    cmake --install into a temporary prefix: the program and its
             desktop part, its desktop entry, icon and AppStream metadata
             (listing the screenshots of docs/screenshots) are in place and
             valid, no autostart entry is installed unless asked for, and the
             installed program runs from where it was put.
  autostart  configured with TESSERIN_INSTALL_AUTOSTART=ON, the autostart
             entry goes to the desktops' autostart folder.
  package    cpack -G DEB makes a package holding the same files, whose
             dependencies name the package of every library the program and
             its desktop part link, and whose program runs.
"""

import argparse
import glob
import gzip
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

APP_ID = "example.quorvel.Tesserin"
DESKTOP = APP_ID + ".desktop"
METAINFO = APP_ID + ".metainfo.xml"
ICON_SIZES = [16, 22, 24, 32, 48, 64, 96, 128, 256]


class CheckFailed(AssertionError):
    pass


def require(condition, message):
    if not condition:
        raise CheckFailed(message)


def run(argv, env=None, cwd=None):
    result = subprocess.run(argv, env=env, cwd=cwd, capture_output=True, text=True)
    if result.returncode != 0:
        raise CheckFailed("%s failed (%d):\n%s%s" % (" ".join(argv), result.returncode,
                                                    result.stdout, result.stderr))
    return result.stdout


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    require(head[:8] == b"\x89PNG\r\n\x1a\n", "%s is no PNG" % path)
    return struct.unpack(">II", head[16:24])


def desktop_entry(path, group="Desktop Entry"):
    """The keys of one group of a desktop entry."""
    values, inside = {}, False
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                inside = line == "[%s]" % group
            elif inside and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                values[key] = value
    return values


def project_version(build):
    """The version CMake's project() gave, as the build tree has it."""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
        match = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(\S+)$", f.read(), re.M)
    require(match, "the build tree has no project version")
    return match.group(1)


def validate_data_files(share):
    """The desktop entry and metadata of an installed tree (its share folder)."""
    desktop = os.path.join(share, "applications", DESKTOP)
    metainfo = os.path.join(share, "metainfo", METAINFO)
    require(os.path.isfile(desktop), "no desktop entry at %s" % desktop)
    require(os.path.isfile(metainfo), "no AppStream metadata at %s" % metainfo)
    # Hints are allowed (Calendar could also be Office); errors and warnings
    # make the validator fail.
    run(["desktop-file-validate", desktop])
    run(["appstreamcli", "validate", "--no-net", metainfo])
    entry = desktop_entry(desktop)
    require(entry.get("Name") == "Tesserin", "desktop entry name %r" % entry.get("Name"))
    require(entry.get("Comment"), "the desktop entry has no comment")
    categories = entry.get("Categories", "").split(";")
    require("Utility" in categories and "Calendar" in categories,
            "categories %r" % entry.get("Categories"))
    require(entry.get("Exec") == "tesserin", "Exec=%r" % entry.get("Exec"))
    # The launchers' right-click menu: the actions run the command line.
    require(entry.get("Actions", "").split(";")[:2] == ["copy-date", "show-calendar"],
            "Actions=%r" % entry.get("Actions"))
    for action, name, command in (("copy-date", "Copy Today's Date", "tesserin --copy"),
                                  ("show-calendar", "Show Calendar", "tesserin --show")):
        values = desktop_entry(desktop, "Desktop Action " + action)
        require(values.get("Name") == name and values.get("Exec") == command,
                "the action %s is %r" % (action, values))
    # The manual page, read by man as groff reads it, without a warning.
    manual = os.path.join(share, "man", "man1", "tesserin.1.gz")
    require(os.path.isfile(manual), "no manual page at %s" % manual)
    with gzip.open(manual, "rb") as f:
        source = f.read()
    rendered = subprocess.run(["groff", "-man", "-Tutf8", "-ww"], input=source,
                              capture_output=True)
    require(rendered.returncode == 0 and not rendered.stderr,
            "groff on the manual page: %r" % rendered.stderr[:500])
    # Without its bold and underlines (overstrikes, or SGR sequences).
    text = re.sub(r".\x08|\x1b\[[0-9;]*m", "", rendered.stdout.decode(errors="replace"))
    for part in ("--copy", "--print", "--date", "--show", "--quit", "EXIT STATUS", "FILES",
                 "ENVIRONMENT", "EXAMPLES"):
        require(part.replace("-", "") in text.replace("\u2010", "").replace("-", ""),
                "the manual page lacks %s" % part)
    icon = entry.get("Icon")
    # A desktop finds the icon by its name in the hicolor theme: a rename of
    # the installed files without the entry (or the reverse) leaves no icon.
    for size in ICON_SIZES:
        path = os.path.join(share, "icons", "hicolor", "%dx%d" % (size, size), "apps",
                            icon + ".png")
        require(os.path.isfile(path), "no %d-pixel icon named %r at %s" % (size, icon, path))
        require(png_size(path) == (size, size),
                "the %d-pixel icon measures %r" % (size, png_size(path)))
    with open(metainfo, encoding="utf-8") as f:
        require("<launchable type=\"desktop-id\">%s</launchable>" % DESKTOP in f.read(),
                "the metadata does not launch %s" % DESKTOP)


def screenshots_listed(metainfo, source):
    """The metadata lists every screenshot of docs/screenshots (the light
    calendar as the default) at the size the picture has, and no other."""
    with open(metainfo, encoding="utf-8") as f:
        text = f.read()
    listed = re.findall(r'<screenshot( type="default")?[^>]*>\s*<caption>[^<]+</caption>\s*'
                        r'<image type="source" width="(\d+)" height="(\d+)">'
                        r'https://[^<]+/([^</]+\.png)</image>', text)
    require(text.count("<screenshot") - text.count("<screenshots>") == len(listed),
            "a screenshot entry of an unexpected shape in %s" % metainfo)
    folder = os.path.join(source, "docs", "screenshots")
    present = sorted(os.path.basename(p) for p in glob.glob(os.path.join(folder, "*.png")))
    require(sorted(name for _, _, _, name in listed) == present,
            "the metadata lists %r, docs/screenshots holds %r"
            % ([name for _, _, _, name in listed], present))
    require([name for default, _, _, name in listed if default] == ["calendar-light.png"],
            "the default screenshot is not the light calendar: %r" % listed)
    for _, width, height, name in listed:
        size = png_size(os.path.join(folder, name))
        require(size == (int(width), int(height)),
                "%s measures %r, the metadata says %sx%s" % (name, size, width, height))


def desktop_part(root):
    """The one desktop part (the module the program loads for its windows)
    under an installed tree's lib folder."""
    found = glob.glob(os.path.join(root, "lib", "**", "tesserin", "tesserin-desktop.so"),
                      recursive=True)
    require(len(found) == 1, "desktop parts under %s/lib: %r" % (root, found))
    return found[0]


def runs_from(program, root):
    """Starts the installed program (offscreen, private folders) and checks it
    stays up: a missing library, resource or desktop part ends it at once."""
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("QT_", "XDG_", "DBUS_", "WAYLAND_", "DISPLAY"))}
    for sub in ("home", "runtime"):
        os.makedirs(os.path.join(root, sub), exist_ok=True)
    os.chmod(os.path.join(root, "runtime"), 0o700)
    env.update({"QT_QPA_PLATFORM": "offscreen", "HOME": os.path.join(root, "home"),
                "XDG_CONFIG_HOME": os.path.join(root, "home", ".config"),
                "XDG_RUNTIME_DIR": os.path.join(root, "runtime"),
                "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/tesserin-install-check"})
    part = desktop_part(os.path.dirname(os.path.dirname(program)))
    for binary in (program, part):
        missing = [line for line in run(["ldd", binary]).splitlines() if "not found" in line]
        require(not missing, "the installed %s lacks libraries: %r" % (binary, missing))
    process = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, start_new_session=True)
    try:
        time.sleep(2.0)
        if process.poll() is not None:
            raise CheckFailed("the installed program ended with %r:\n%s" % (
                process.returncode, process.stdout.read().decode(errors="replace")))
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def check_install(args, tmp):
    prefix = os.path.join(tmp, "prefix")
    run(["cmake", "--install", args.build, "--prefix", prefix])
    program = os.path.join(prefix, "bin", "tesserin")
    require(os.access(program, os.X_OK), "no program at %s" % program)
    validate_data_files(os.path.join(prefix, "share"))
    screenshots_listed(os.path.join(prefix, "share", "metainfo", METAINFO), args.source)
    # Without the option no autostart entry is installed, also not outside
    # the prefix (DESTDIR catches what an absolute path would put in /etc).
    root = os.path.join(tmp, "root")
    run(["cmake", "--install", args.build, "--prefix", "/usr"],
        env=dict(os.environ, DESTDIR=root))
    autostart = glob.glob(os.path.join(root, "**", "autostart", "*"), recursive=True) + \
        glob.glob(os.path.join(prefix, "**", "autostart", "*"), recursive=True)
    require(not autostart, "an autostart entry was installed unasked: %r" % autostart)
    require(os.path.isfile(os.path.join(root, "usr", "bin", "tesserin")),
            "with prefix /usr the program is not in usr/bin")
    runs_from(program, tmp)


def check_autostart(args, tmp):
    build = os.path.join(tmp, "build")
    # Only configuring is needed: the autostart component holds no built file.
    run(["cmake", "-S", args.source, "-B", build, "-G", "Ninja",
         "-DTESSERIN_TESTS=OFF", "-DTESSERIN_BENCH=OFF", "-DTESSERIN_INSTALL_AUTOSTART=ON"])
    root = os.path.join(tmp, "root")
    run(["cmake", "--install", build, "--prefix", "/usr", "--component", "autostart"],
        env=dict(os.environ, DESTDIR=root))
    entry = os.path.join(root, "etc", "xdg", "autostart", DESKTOP)
    require(os.path.isfile(entry), "no autostart entry at %s" % entry)
    run(["desktop-file-validate", entry])
    # The session's start is quiet: no window where there is no tray yet.
    require(desktop_entry(entry).get("Exec") == "tesserin --background",
            "the autostart entry runs %r" % desktop_entry(entry).get("Exec"))


def needed_libraries(program):
    out = run(["objdump", "-p", program])
    return re.findall(r"^\s*NEEDED\s+(\S+)", out, re.M)


def package_of_library(name):
    """The Debian package that ships a library the program links."""
    path = None
    for line in subprocess.run(["ldconfig", "-p"], capture_output=True,
                               text=True).stdout.splitlines():
        parts = line.strip().split(" => ")
        if len(parts) == 2 and parts[0].split()[0] == name and "x86-64" in parts[0]:
            path = parts[1]
            break
    require(path, "ldconfig does not know %s" % name)
    real = os.path.realpath(path)
    for candidate in (path, real, real.replace("/usr/lib", "/lib", 1),
                      path.replace("/lib/", "/usr/lib/", 1)):
        result = subprocess.run(["dpkg", "-S", candidate], capture_output=True, text=True)
        if result.returncode == 0:
            return result.stdout.split(":")[0]
    raise CheckFailed("no package ships %s (%s)" % (name, path))


def check_package(args, tmp):
    out = os.path.join(tmp, "out")
    run(["cpack", "-G", "DEB", "-B", out, "--config",
         os.path.join(args.build, "CPackConfig.cmake")])
    debs = glob.glob(os.path.join(out, "*.deb"))
    require(len(debs) == 1, "cpack made %r" % debs)
    deb = debs[0]
    require(re.match(r"tesserin_[0-9.]+(-\d+)?_amd64\.deb$", os.path.basename(deb)),
            "package file name %s" % os.path.basename(deb))

    files = [line.split()[-1].lstrip(".") for line in run(["dpkg-deb", "-c", deb]).splitlines()]
    version = project_version(args.build)
    require(os.path.basename(deb).startswith("tesserin_%s" % version),
            "the package %s is not of version %s" % (os.path.basename(deb), version))
    expected = ["/usr/bin/tesserin", "/usr/share/applications/" + DESKTOP,
                "/usr/share/metainfo/" + METAINFO, "/usr/share/man/man1/tesserin.1.gz"] + \
        ["/usr/share/icons/hicolor/%dx%d/apps/tesserin.png" % (s, s) for s in ICON_SIZES]
    for path in expected:
        require(path in files, "the package lacks %s; it holds:\n  %s" % (path, "\n  ".join(files)))
    require(not [f for f in files if "autostart" in f], "the package starts Tesserin with "
            "every session though nobody asked")
    require(not [f for f in files if f.startswith("/usr/local") or "/build/" in f],
            "the package holds files outside its prefix: %r" % files)

    fields = {name: run(["dpkg-deb", "-f", deb, name]).strip()
              for name in ("Package", "Architecture", "Depends", "Recommends", "Section",
                           "Maintainer")}
    require(fields["Package"] == "tesserin", "package name %r" % fields["Package"])
    require(fields["Architecture"] == "amd64", "architecture %r" % fields["Architecture"])
    require(fields["Maintainer"], "the package names no maintainer")
    depends = {d.strip().split()[0] for alt in fields["Depends"].split(",")
               for d in alt.split("|") if d.strip()}
    # dpkg-shlibdeps missing or failing leaves Depends empty or partial: an
    # installed program would then miss its Qt libraries. Every library the
    # program links must come from a package it depends on.
    extracted = os.path.join(tmp, "extracted")
    run(["dpkg-deb", "-x", deb, extracted])
    program = os.path.join(extracted, "usr", "bin", "tesserin")
    part = desktop_part(os.path.join(extracted, "usr"))
    require(part[len(extracted):] in files, "the package lacks %s" % part[len(extracted):])
    for library in needed_libraries(program) + needed_libraries(part):
        package = package_of_library(library)
        require(package in depends, "%s comes from %s, which Depends (%s) lacks" % (
            library, package, fields["Depends"]))
    for qt in ("libqt6core6", "libqt6gui6", "libqt6widgets6"):
        require(qt in depends, "Depends lacks %s: %s" % (qt, fields["Depends"]))
    # The Japanese and Chinese windows need a font with their glyphs, and
    # message boxes take their buttons' words from Qt's translations.
    recommends = {r.strip().split()[0] for r in fields["Recommends"].split(",") if r.strip()}
    for wanted in ("fonts-noto-cjk", "qt6-translations-l10n"):
        require(wanted in recommends, "Recommends lacks %s: %s" % (wanted, fields["Recommends"]))
    validate_data_files(os.path.join(extracted, "usr", "share"))
    # One version: the package's, the program's and the AppStream release's.
    said = run([program, "--version"]).strip()
    require(said == "tesserin " + version, "--version says %r, the package %s" % (said, version))
    with open(os.path.join(extracted, "usr", "share", "metainfo", METAINFO),
              encoding="utf-8") as f:
        require('<release version="%s"' % version in f.read(),
                "the AppStream release is not %s" % version)
    # The packaged program finds its desktop part where the package put it.
    runs_from(program, tmp)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("check", choices=["install", "autostart", "package"])
    args = parser.parse_args()
    for tool in ("desktop-file-validate", "appstreamcli", "dpkg-deb", "cpack"):
        if not shutil.which(tool):
            print("%s is missing: run scripts/install-deps.sh" % tool)
            return 1
    tmp = tempfile.mkdtemp(prefix="tesserin-%s-" % args.check)
    try:
        globals()["check_" + args.check](args, tmp)
    except CheckFailed as failure:
        print("FAILED:", failure)
        return 1
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
