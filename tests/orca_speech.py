"""What the Orca screen reader speaks, read from its debug log, and keys typed
as a user types them.

Orca writes each utterance to its debug log as a line
"HH:MM:SS.ffffff - SPEECH OUTPUT: 'text'" followed by the voice it would use
("{...}", "[{...}]", or " voice=NAME{...}"); an utterance of several lines
goes on in lines indented by 18 spaces. Speech reads the log as it grows
(orca_launch.py writes it a line at a time) and waits for utterances.
"""
import datetime
import re
import time

from Xlib import X, XK
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

START = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '")
# The quote that closes the text, then the voice to the end of the utterance.
END = re.compile(r"'(?: voice=\w+)?\s*\[?\{[^{}]*\}\]?\s*$", re.DOTALL)
CONTINUED = " " * 18


class Failure(Exception):
    pass


class Utterance:
    def __init__(self, seconds, text):
        self.seconds = seconds  # since midnight, local time, as Orca logs it
        self.text = text

    def __repr__(self):
        return repr(self.text)


class Speech:
    def __init__(self, path):
        self.path = path
        self.file = None
        self.pending = ""  # a line not yet ended
        self.open = None  # [seconds, text so far] of an utterance not yet ended
        self.heard = []
        self.log = []  # every line, for the report of a failure

    def _line(self, line):
        self.log.append(line)
        if self.open is not None and line.startswith(CONTINUED):
            self.open[1] += "\n" + line[len(CONTINUED):]
        else:
            self.open = None
            start = START.match(line)
            if not start:
                return
            hours, minutes, seconds = start.groups()
            self.open = [int(hours) * 3600 + int(minutes) * 60 + float(seconds),
                         line[start.end():]]
        end = END.search(self.open[1])
        if end:
            self.heard.append(Utterance(self.open[0], self.open[1][:end.start()]))
            self.open = None

    def poll(self):
        if self.file is None:
            try:
                self.file = open(self.path, encoding="utf-8", errors="replace")
            except FileNotFoundError:
                return
        chunk = self.file.read()
        if not chunk:
            return
        lines = (self.pending + chunk).split("\n")
        self.pending = lines.pop()
        for line in lines:
            self._line(line)

    def mark(self):
        """Where the next utterance will be: for wait() and since()."""
        self.poll()
        return len(self.heard)

    def since(self, mark):
        self.poll()
        return self.heard[mark:]

    def wait(self, what, pattern, mark, timeout, alive=lambda: True):
        """The first utterance from mark on that fully matches pattern (a
        regular expression); waits for it up to timeout seconds."""
        pattern = re.compile(pattern, re.DOTALL)
        deadline = time.monotonic() + timeout
        while True:
            for i, utterance in enumerate(self.since(mark)):
                found = pattern.fullmatch(utterance.text)
                if found:
                    return mark + i, utterance, found
            alive()
            if time.monotonic() > deadline:
                heard = [u.text for u in self.since(mark)]
                raise Failure(f"Orca did not speak {what} within {timeout:.0f} s; "
                              f"it spoke {heard}")
            time.sleep(0.02)


def seconds_now():
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


class Keys:
    """Keys typed on the X display, one press and release each."""

    # Orca's own modifier is Insert.
    MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "orca": "Insert"}

    def __init__(self, display):
        self.display = display

    def code(self, name):
        code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
        if not code:
            raise Failure(f"no key {name} on the display")
        return code

    def type(self, name, *modifiers):
        held = [self.code(self.MODIFIERS[m]) for m in modifiers]
        for code in held:
            xtest.fake_input(self.display, X.KeyPress, code)
        xtest.fake_input(self.display, X.KeyPress, self.code(name))
        xtest.fake_input(self.display, X.KeyRelease, self.code(name))
        for code in reversed(held):
            xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()


def activate_window(display, title):
    """Asks the window manager to activate the window of that title, as a
    user's Alt+Tab does."""
    root = display.screen().root
    managed = root.get_full_property(display.intern_atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
    for wid in managed.value if managed else []:
        window = display.create_resource_object("window", wid)
        try:
            if window.get_wm_name() != title:
                continue
        except Exception:  # gone meanwhile
            continue
        message = xevent.ClientMessage(window=window,
                                       client_type=display.intern_atom("_NET_ACTIVE_WINDOW"),
                                       data=(32, [2, X.CurrentTime, 0, 0, 0]))
        root.send_event(message,
                        event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        display.flush()
        return
    raise Failure(f"no window {title!r} for the window manager to activate")
