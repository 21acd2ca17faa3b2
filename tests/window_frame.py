#!/usr/bin/python3
"""What a window manager shows of The Quillory's two windows: their icon and
the actions they offer.

Usage: window_frame.py PROGRAM ICON_RGBA SIZE

Needs an X display with a window manager in $DISPLAY and a session bus with
the accessibility bus (window_frame.sh sets them up). ICON_RGBA is the
program's icon drawn at SIZE x SIZE, 8-bit RGBA. The main window's
_NET_WM_ICON holds that picture and it offers no maximize (it has a fixed
size); the game is then played to the verdict through the cells' actions, and
the verdict box holds the icon too and offers neither minimize nor maximize
(minimized, it would take the window it blocks along).
"""
import sys

from Xlib import X, Xatom

import atspi_reader
from atspi_reader import Failure, check, wait_for

# Mean difference per channel, out of 255, that two renderers of one picture
# stay under; another picture is far above it.
TOLERANCE = 12


def clients(reader):
    d = reader.display
    listed = d.screen().root.get_full_property(d.intern_atom("_NET_CLIENT_LIST"),
                                               X.AnyPropertyType)
    pid_atom = d.intern_atom("_NET_WM_PID")
    for wid in listed.value if listed else []:
        win = d.create_resource_object("window", wid)
        owner = win.get_full_property(pid_atom, X.AnyPropertyType)
        if owner is not None and owner.value[0] == reader.proc.pid:
            yield win


def icon_difference(reader, win, reference, size):
    """The mean difference of the window's icon at size x size from the reference."""
    prop = win.get_full_property(reader.display.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
    check(prop is not None, "the window has no _NET_WM_ICON")
    data, sizes, i = prop.value, [], 0
    while i + 2 <= len(data):
        w, h = data[i], data[i + 1]
        sizes.append((w, h))
        if (w, h) == (size, size):
            pixels = data[i + 2:i + 2 + w * h]
            break
        i += 2 + w * h
    else:
        raise Failure(f"_NET_WM_ICON has no {size} x {size} picture, only {sizes}")
    total = 0
    for n, argb in enumerate(pixels):
        r, g, b, a = reference[4 * n:4 * n + 4]
        got = ((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, (argb >> 24) & 255)
        # Colour counts as far as it shows.
        total += abs(got[3] - a) + sum(abs(x * got[3] - y * a) / 255 for x, y in zip(got, (r, g, b)))
    return total / (4 * len(pixels))


def actions(reader, win):
    prop = win.get_full_property(reader.display.intern_atom("_NET_WM_ALLOWED_ACTIONS"),
                                 Xatom.ATOM)
    return {reader.display.get_atom_name(a) for a in (prop.value if prop else [])}


# _MOTIF_WM_HINTS: flags, functions, decorations. The program asks for the
# buttons (decorations) and the functions by them; openbox shows no button that
# is not asked for, and offers no maximize then, but lets a dialog be minimized.
MWM_FUNCTIONS, MWM_DECORATIONS = 1, 2
MWM_ALL = 1
MWM_BITS = {"MINIMIZE": (8, 32), "MAXIMIZE": (16, 64)}  # function, decoration


def motif_offers(reader, win):
    prop = win.get_full_property(reader.display.intern_atom("_MOTIF_WM_HINTS"),
                                 X.AnyPropertyType)
    check(prop is not None and len(prop.value) >= 3, "the window has no _MOTIF_WM_HINTS")
    flags, functions, decorations = prop.value[:3]
    offered = set()
    for name, (function, decoration) in MWM_BITS.items():
        if not flags & MWM_FUNCTIONS or functions & (MWM_ALL | function):
            offered.add(f"function {name}")
        if not flags & MWM_DECORATIONS or decorations & (MWM_ALL | decoration):
            offered.add(f"button {name}")
    return offered


def check_frame(reader, win, what, reference, size, withheld):
    difference = icon_difference(reader, win, reference, size)
    check(difference < TOLERANCE,
          f"the {what}'s icon differs from the program's by {difference:.1f} per channel")
    asked = motif_offers(reader, win)
    for name in MWM_BITS:
        for kind in ("function", "button"):
            check((f"{kind} {name}" in asked) == (name not in withheld),
                  f"the {what} asks for {'' if name in withheld else 'no '}{kind} {name}")
    allowed = wait_for(f"the {what}'s allowed actions", lambda: actions(reader, win))
    check("_NET_WM_ACTION_CLOSE" in allowed, f"the {what} cannot be closed")
    for action in ("MAXIMIZE_HORZ", "MAXIMIZE_VERT"):
        check(f"_NET_WM_ACTION_{action}" not in allowed, f"the {what} can be {action}")
    print(f"{what}: the program's icon (differs by {difference:.1f}), "
          f"no {' or '.join(withheld).lower()}")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, reference_file, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with open(reference_file, "rb") as f:
        reference = f.read()
    if len(reference) != 4 * size * size:
        sys.exit(f"{reference_file} is not {size} x {size} RGBA")

    def play(reader):
        reader.attach()
        main_window = wait_for("the window among the window manager's clients",
                               lambda: next(iter(clients(reader)), None))
        check_frame(reader, main_window, "window", reference, size, ["MAXIMIZE"])
        order = reader.play_game()
        wait_for("the verdict box", reader.verdict_box)
        box = wait_for("the verdict box among the window manager's clients",
                       lambda: next((w for w in clients(reader) if w.id != main_window.id), None))
        check_frame(reader, box, "verdict box", reference, size, ["MINIMIZE", "MAXIMIZE"])
        reader.check_verdict(order)
        reader.quit()

    return atspi_reader.run(atspi_reader.Reader(program), play)


if __name__ == "__main__":
    sys.exit(main())
