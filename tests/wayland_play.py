#!/usr/bin/python3
"""Plays The Quillory on a Wayland compositor, as a screen reader's user does.

Usage: wayland_play.py PROGRAM

Needs a compositor in $WAYLAND_DISPLAY, no X display, and a session bus with
the accessibility bus (wayland_play.sh sets them up). Starts PROGRAM on Qt's
Wayland platform, plays a game to the verdict through the cells' actions,
closes the verdict by its OK button and checks that a new puzzle starts.
"""
import sys

import atspi_reader
from atspi_reader import Failure


def play(reader):
    reader.attach()
    order = reader.play_game()
    print(f"order found: {' > '.join(order)}")
    reader.check_verdict(order)
    if reader.proc.poll() is not None:
        raise Failure(f"the program exited with {reader.proc.returncode}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    return atspi_reader.run(atspi_reader.Reader(sys.argv[1], platform="wayland"), play)


if __name__ == "__main__":
    sys.exit(main())
