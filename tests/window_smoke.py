#!/usr/bin/python3
"""Starts a program on the X display in $DISPLAY, waits for its top-level
window with the given title, closes it as a window manager would, and checks
that the program then exits with status 0.

Usage: window_smoke.py TITLE PROGRAM [ARGS...]

The close is a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, the
request a window manager sends when the user clicks the close button; Qt
answers it with a close event on the window, so this exercises the program's
own way out. Measured with Qt 6.4 under Xvfb: WM_DELETE_WINDOW ends the
program with status 0 at once; XKillClient (xdotool windowkill) makes it exit
with status 1 ("The X11 connection broke"); XDestroyWindow from outside leaves
it running; SIGTERM kills it by the signal. None of those is a clean close.
"""
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.protocol import event

START_TIMEOUT = 30.0
EXIT_TIMEOUT = 10.0


def title_of(d, win):
    for prop in ("_NET_WM_NAME", "WM_NAME"):
        value = win.get_full_property(d.intern_atom(prop), X.AnyPropertyType)
        if value is not None and value.value:
            raw = value.value
            return raw.decode("utf-8", "replace") if isinstance(raw, bytes) else str(raw)
    return None


def find_window(d, pid, title):
    """The viewable top-level window of process `pid` called `title`, or None."""
    net_wm_pid = d.intern_atom("_NET_WM_PID")
    for win in d.screen().root.query_tree().children:
        try:
            if title_of(d, win) != title:
                continue
            owner = win.get_full_property(net_wm_pid, X.AnyPropertyType)
            if owner is None or owner.value[0] != pid:
                continue
            if win.get_attributes().map_state != X.IsViewable:
                continue
            return win
        except Exception:  # the window went away while we looked
            continue
    return None


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    title, command = sys.argv[1], sys.argv[2:]
    d = display.Display()
    proc = subprocess.Popen(command)

    deadline = time.monotonic() + START_TIMEOUT
    win = None
    while win is None:
        if proc.poll() is not None:
            sys.exit(f"FAIL: {command[0]} exited with {proc.returncode} before showing '{title}'")
        if time.monotonic() > deadline:
            proc.kill()
            sys.exit(f"FAIL: no window '{title}' within {START_TIMEOUT:.0f} s")
        win = find_window(d, proc.pid, title)
        if win is None:
            time.sleep(0.1)
    geometry = win.get_geometry()
    print(f"window 0x{win.id:x} '{title}' is up, {geometry.width} x {geometry.height}, "
          f"after {START_TIMEOUT - (deadline - time.monotonic()):.2f} s")

    protocols = win.get_wm_protocols() or []
    wm_delete = d.intern_atom("WM_DELETE_WINDOW")
    if wm_delete not in protocols:
        proc.kill()
        sys.exit("FAIL: the window does not take WM_DELETE_WINDOW")

    # Let the program finish its start-up work before asking it to close.
    time.sleep(1.0)
    message = event.ClientMessage(
        window=win,
        client_type=d.intern_atom("WM_PROTOCOLS"),
        data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
    win.send_event(message, event_mask=X.NoEventMask)
    d.flush()
    sent = time.monotonic()

    try:
        status = proc.wait(timeout=EXIT_TIMEOUT)
    except subprocess.TimeoutExpired:
        proc.kill()
        sys.exit(f"FAIL: still running {EXIT_TIMEOUT:.0f} s after the close request")
    print(f"exited with status {status} {time.monotonic() - sent:.2f} s after the close request")
    if status != 0:
        sys.exit(f"FAIL: exit status {status}")
    print("PASS")


if __name__ == "__main__":
    main()
