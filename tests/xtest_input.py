#!/usr/bin/python3
"""Sends input to the X display in $DISPLAY through XTEST, as fast as a user
far ahead of the program would: a click or a key every 15 ms.

Usage: xtest_input.py STEP...
  click X Y   a left click at root coordinates X, Y
  key KEYS    a key press and release, with modifiers: ctrl+q, Return, alt+F4
"""
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

MODIFIERS = {"ctrl": "Control_L", "alt": "Alt_L", "shift": "Shift_L"}


def keycode(d, name):
    code = d.keysym_to_keycode(XK.string_to_keysym(MODIFIERS.get(name, name)))
    if not code:
        sys.exit(f"no key {name!r}")
    return code


def main(steps):
    d = display.Display()
    while steps:
        step = steps.pop(0)
        if step == "click":
            x, y = int(steps.pop(0)), int(steps.pop(0))
            xtest.fake_input(d, X.MotionNotify, x=x, y=y)
            xtest.fake_input(d, X.ButtonPress, 1)
            xtest.fake_input(d, X.ButtonRelease, 1)
        elif step == "key":
            codes = [keycode(d, name) for name in steps.pop(0).split("+")]
            for code in codes:
                xtest.fake_input(d, X.KeyPress, code)
            for code in reversed(codes):
                xtest.fake_input(d, X.KeyRelease, code)
        else:
            sys.exit(f"unknown step {step!r}")
        d.sync()
        time.sleep(0.015)


if __name__ == "__main__":
    main(sys.argv[1:])
