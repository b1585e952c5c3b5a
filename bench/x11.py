"""What a desktop does to a window that a bare X server does not, for timing the editor:
a window manager's close button, and a clipboard manager. Through libX11 (which xdotool
brings), so that no window manager need be installed.
"""
import ctypes

_x = ctypes.CDLL("libX11.so.6")
_x.XOpenDisplay.restype = ctypes.c_void_p
_x.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x.XInternAtom.restype = ctypes.c_ulong
_x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x.XDefaultRootWindow.restype = ctypes.c_ulong
_x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x.XCreateSimpleWindow.restype = ctypes.c_ulong
_x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
_x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
_x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
_x.XFlush.argtypes = [ctypes.c_void_p]
_x.XCloseDisplay.argtypes = [ctypes.c_void_p]

_CLIENT_MESSAGE = 33


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


class Display:
    def __init__(self, name):
        self._display = _x.XOpenDisplay(name.encode())
        if not self._display:
            raise OSError(f"cannot open the X display {name}")

    def _atom(self, name):
        return _x.XInternAtom(self._display, name.encode(), 0)

    def close_window(self, window):
        """Asks the window to close (WM_DELETE_WINDOW), as a window manager's close button does."""
        event = _Event()
        message = event.client
        message.type, message.window, message.format = _CLIENT_MESSAGE, window, 32
        message.message_type = self._atom("WM_PROTOCOLS")
        message.data[0] = self._atom("WM_DELETE_WINDOW")
        _x.XSendEvent(self._display, window, 0, 0, ctypes.byref(event))
        _x.XFlush(self._display)

    def own_clipboard_manager(self):
        """Takes the clipboard manager's place and never answers it, as Xfce's clipman does:
        a program that asks it at exit to keep a selection waits for nothing."""
        window = _x.XCreateSimpleWindow(self._display, _x.XDefaultRootWindow(self._display), 0, 0, 1, 1, 0, 0, 0)
        _x.XSetSelectionOwner(self._display, self._atom("CLIPBOARD_MANAGER"), window, 0)
        _x.XFlush(self._display)

    def close(self):
        _x.XCloseDisplay(self._display)
