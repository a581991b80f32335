"""A direct connection to a desktop's X server, for checks that act many
thousand times: xdotool and xwininfo start a process per question (several
milliseconds each, far more on a busy machine), this asks the server itself
through Xlib, and sends input through XTEST as xdotool does.

    x = XConnection(desk.display)
    x.click((1268, 785), button=3)
    menus = x.popups("Tesserin")
    x.key("Escape")
    x.close()
"""

import ctypes
import ctypes.util

from desktop import CheckFailed

__all__ = ["XConnection"]


class XClassHint(ctypes.Structure):
    # Pointers, not c_char_p: Xlib's strings are freed with XFree.
    _fields_ = [("res_name", ctypes.c_void_p), ("res_class", ctypes.c_void_p)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


IS_VIEWABLE = 2
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def _load_x():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
    ul, vp, i = ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int
    for name, res, args in [
            ("XOpenDisplay", vp, [ctypes.c_char_p]), ("XCloseDisplay", i, [vp]),
            ("XDefaultRootWindow", ul, [vp]), ("XSync", i, [vp, i]), ("XFlush", i, [vp]),
            ("XFree", i, [vp]),
            ("XQueryTree", i, [vp, ul, ctypes.POINTER(ul), ctypes.POINTER(ul),
                               ctypes.POINTER(ctypes.POINTER(ul)), ctypes.POINTER(ctypes.c_uint)]),
            ("XGetClassHint", i, [vp, ul, ctypes.POINTER(XClassHint)]),
            ("XGetWindowAttributes", i, [vp, ul, ctypes.POINTER(XWindowAttributes)]),
            ("XFetchName", i, [vp, ul, ctypes.POINTER(ctypes.c_void_p)]),
            ("XGetInputFocus", i, [vp, ctypes.POINTER(ul), ctypes.POINTER(i)]),
            ("XInternAtom", ul, [vp, ctypes.c_char_p, i]),
            ("XGetSelectionOwner", ul, [vp, ul]),
            ("XSetSelectionOwner", i, [vp, ul, ul, ul]),
            ("XCreateSimpleWindow", ul, [vp, ul, i, i, ctypes.c_uint, ctypes.c_uint,
                                         ctypes.c_uint, ul, ul]),
            ("XStringToKeysym", ul, [ctypes.c_char_p]),
            ("XKeysymToKeycode", ctypes.c_ubyte, [vp, ul]),
            ("XSetErrorHandler", vp, [_ERROR_HANDLER])]:
        fn = getattr(x11, name)
        fn.restype, fn.argtypes = res, args
    for name, args in [("XTestFakeMotionEvent", [vp, i, i, i, ul]),
                       ("XTestFakeButtonEvent", [vp, ctypes.c_uint, i, ul]),
                       ("XTestFakeKeyEvent", [vp, ctypes.c_uint, i, ul])]:
        fn = getattr(xtst, name)
        fn.restype, fn.argtypes = i, args
    return x11, xtst


X11, XTST = _load_x()
# A window that went away between two questions is no reason to end.
_IGNORE_ERRORS = _ERROR_HANDLER(lambda display, event: 0)
X11.XSetErrorHandler(_IGNORE_ERRORS)


class XConnection:
    """One connection to a desktop's X server."""

    def __init__(self, display):
        self.dpy = X11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise CheckFailed("cannot open display %s" % display)
        self.root = X11.XDefaultRootWindow(self.dpy)
        # A window keeps its class and its name here; both are read once.
        self._classes = {}
        self._names = {}

    def close(self):
        if self.dpy:
            X11.XCloseDisplay(self.dpy)
            self.dpy = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    # --- windows ---------------------------------------------------------------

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
        if window not in self._classes:
            hint = XClassHint()
            if not X11.XGetClassHint(self.dpy, window, ctypes.byref(hint)):
                return None  # not set yet: asked again next time
            value = (ctypes.string_at(hint.res_class).decode(errors="replace")
                     if hint.res_class else None)
            for pointer in (hint.res_name, hint.res_class):
                if pointer:
                    X11.XFree(pointer)
            self._classes[window] = value
        return self._classes[window]

    def name(self, window):
        if window not in self._names:
            text = ctypes.c_void_p()
            if not X11.XFetchName(self.dpy, window, ctypes.byref(text)) or not text.value:
                return None
            self._names[window] = ctypes.string_at(text.value).decode(errors="replace")
            X11.XFree(text)
        return self._names[window]

    def attributes(self, window):
        attrs = XWindowAttributes()
        if not X11.XGetWindowAttributes(self.dpy, window, ctypes.byref(attrs)):
            return None
        return attrs

    def viewable(self, window):
        attrs = self.attributes(window)
        return attrs is not None and attrs.map_state == IS_VIEWABLE

    def shown(self, wm_class):
        """The program's viewable top-level windows, as (window, attributes)."""
        found = []
        for window in self.children(self.root):
            if self.wm_class(window) != wm_class:
                continue
            attrs = self.attributes(window)
            if attrs is not None and attrs.map_state == IS_VIEWABLE:
                found.append((window, attrs))
        return found

    def popups(self, wm_class):
        """The program's shown pop-up menus: windows that place themselves,
        taller than a tooltip."""
        return [w for w, attrs in self.shown(wm_class)
                if attrs.override_redirect and attrs.height > 60]

    def focus(self):
        """The window that has the keyboard focus."""
        window, revert = ctypes.c_ulong(), ctypes.c_int()
        X11.XGetInputFocus(self.dpy, ctypes.byref(window), ctypes.byref(revert))
        return window.value

    # --- input -----------------------------------------------------------------

    def move(self, point):
        # Real motion before every press: after a pop-up menu closed, Qt takes
        # a press without motion for no press on the window beneath.
        x, y = point
        XTST.XTestFakeMotionEvent(self.dpy, -1, x + 1, y, 0)
        XTST.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        X11.XSync(self.dpy, 0)

    def click(self, point, button=1):
        self.move(point)
        XTST.XTestFakeButtonEvent(self.dpy, button, 1, 0)
        XTST.XTestFakeButtonEvent(self.dpy, button, 0, 0)
        X11.XSync(self.dpy, 0)

    def key(self, *names):
        for name in names:
            code = X11.XKeysymToKeycode(self.dpy, X11.XStringToKeysym(name.encode()))
            if not code:
                raise CheckFailed("no key for %r" % name)
            XTST.XTestFakeKeyEvent(self.dpy, code, 1, 0)
            XTST.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        X11.XSync(self.dpy, 0)
