#!/usr/bin/python3
"""The Quillory in the title bars Qt draws itself on Wayland, clicked and
typed at as a user does.

Usage: wayland_frame.py PROGRAM

Needs weston in $WAYLAND_DISPLAY, running on the X display in $DISPLAY with a
plain background (0x204060) and no panel, and a session bus with the
accessibility bus (wayland_frame.sh sets them up). Qt 6.4 draws a maximize
button on every window it decorates, whatever the window asks for, and weston
ends a client whose window does not fill the size of a maximized state. It
checks, with the pointer and keys on weston's output:

- the main window's maximize button, then weston's own maximize key
  (Super+Shift+M): the window keeps its size and a match plays after each;
- D opens the "Known results" window inside the main window, over the board:
  the keys stay in the game (a key moves the player row's current cell), and
  the player rows, the log and the buttons stay in view as they were;
- the verdict box maximized by weston's key: the program lives on, the box
  closes by its OK button and a new puzzle starts.
"""
import sys
import time

import pyatspi
from Xlib import X, XK, display
from Xlib.ext import xtest

import atspi_reader
from atspi_reader import Failure, check, has_state, pump, wait_for

BACKGROUND = (0x20, 0x40, 0x60)
POINTER = 48  # the corner where the pointer waits, and its sprite's size
# Qt's title bar on Wayland: its margins, and the buttons from the right.
TOP, SIDE = 30, 3
CLIENT = (632, 448)
FRAME = (CLIENT[0] + 2 * SIDE, CLIENT[1] + TOP + SIDE)
BUTTON, SPACING, RIGHT_MARGIN = 18, 5, 8


class Image:
    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height

    def pixel(self, x, y):
        i = 4 * (y * self.width + x)
        b, g, r = self.data[i:i + 3]
        return r, g, b

    def differing(self, other, region=None):
        """The bounding box (left, top, right, bottom, inclusive) of the
        pixels that differ from other's, within region; None if none do."""
        left, top, right, bottom = region or (0, 0, self.width - 1, self.height - 1)
        found = None
        for y in range(top, bottom + 1):
            start, end = 4 * (y * self.width + left), 4 * (y * self.width + right + 1)
            if self.data[start:end] == other.data[start:end]:
                continue
            xs = [x for x in range(left, right + 1)
                  if self.data[4 * (y * self.width + x):4 * (y * self.width + x) + 3]
                  != other.data[4 * (y * self.width + x):4 * (y * self.width + x) + 3]]
            box = (xs[0], y, xs[-1], y)
            found = box if not found else (min(found[0], box[0]), found[1],
                                           max(found[2], box[2]), y)
        return found


    def window(self, other, min_width):
        """The bounding box of the rows that differ from other's in one run
        of at least min_width pixels: a window, without the pointer's sprite
        or anything smaller beside it."""
        found = None
        for y in range(self.height):
            start, end = 4 * y * self.width, 4 * (y + 1) * self.width
            if self.data[start:end] == other.data[start:end]:
                continue
            run = best = None
            for x in range(self.width + 1):
                i = start + 4 * x
                differs = x < self.width and self.data[i:i + 3] != other.data[i:i + 3]
                if differs and run is None:
                    run = x
                elif not differs and run is not None:
                    if x - run >= min_width and (best is None or x - run > best[1] - best[0]):
                        best = (run, x)
                    run = None
            if best:
                box = (best[0], y, best[1] - 1, y)
                found = box if not found else (min(found[0], box[0]), found[1],
                                               max(found[2], box[2]), y)
        return found


class Output:
    """Weston's output, an X window at the X screen's origin."""

    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root

        def window():
            # The one window on the X screen, as no window manager runs there.
            for child in self.root.query_tree().children:
                if child.get_attributes().map_state == X.IsViewable:
                    return child
            return None
        self.window = wait_for("weston's output on the X display", window)
        geometry = self.window.get_geometry()
        self.width, self.height = geometry.width, geometry.height
        # Keys go to weston wherever the pointer is.
        self.window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.background = Image(bytes(4 * self.width * self.height), self.width, self.height)
        data = bytearray(self.background.data)
        for i in range(0, len(data), 4):
            data[i:i + 3] = bytes(reversed(BACKGROUND))
        self.background.data = bytes(data)
        self.park()

    def park(self):
        """The pointer in the output's bottom right corner, which grab() leaves out.
        It comes from beyond the output, on the larger X screen: weston takes
        the pointer's place as it enters, then follows its moves (where it
        missed the pointer on the output when mapped, its clicks went astray)."""
        for offset in (-8, 8, 1):
            xtest.fake_input(self.display, X.MotionNotify, x=self.width - offset,
                             y=self.height - offset)
        self.display.sync()

    def grab(self):
        data = bytearray(
            self.root.get_image(0, 0, self.width, self.height, X.ZPixmap, 0xffffffff).data)
        data[3::4] = bytes(self.width * self.height)  # the byte that is no colour
        # Where the pointer is parked, weston draws it: read as background.
        corner = bytes(reversed(BACKGROUND)) + b"\0"
        for y in range(self.height - POINTER, self.height):
            start = 4 * (y * self.width + self.width - POINTER)
            data[start:start + 4 * POINTER] = corner * POINTER
        return Image(bytes(data), self.width, self.height)

    def stable(self, what, probe, accept=bool, timeout=3 * atspi_reader.WAIT):
        """Waits until probe(grab()) gives the same accepted value twice in a row."""
        deadline = time.monotonic() + timeout
        last = None
        while True:
            value = probe(self.grab())
            if accept(value) and value == last:
                return value
            last = value
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what} (last seen: {last})")
            pump(0.1)

    def click(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        self.display.sync()
        pump(0.1)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    def key(self, name, *modifiers):
        codes = [self.display.keysym_to_keycode(XK.string_to_keysym(m)) for m in modifiers]
        code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
        for c in codes:
            xtest.fake_input(self.display, X.KeyPress, c)
        xtest.fake_input(self.display, X.KeyPress, code)
        xtest.fake_input(self.display, X.KeyRelease, code)
        for c in reversed(codes):
            xtest.fake_input(self.display, X.KeyRelease, c)
        self.display.sync()


class Frame:
    def __init__(self, reader, output):
        self.reader, self.output = reader, output

    def alive(self):
        if self.reader.proc.poll() is not None:
            raise Failure(f"the program exited with {self.reader.proc.returncode}")

    def main_frame(self):
        """The main window with its title bar, alone on the background."""
        def frame(image):
            self.alive()
            self.output.park()
            return image.window(self.output.background, FRAME[0] - 2 * BUTTON)
        return self.output.stable(
            f"the main window and its title bar, {FRAME}, alone on weston's output", frame,
            lambda box: box and (box[2] - box[0] + 1, box[3] - box[1] + 1) == FRAME)

    def back_to_its_size(self, box, what):
        """After a maximize: the window where it was, at its size, and a
        match played in it."""
        again = self.main_frame()
        check(again == box, f"after {what} the main window lies at {again}, not {box}")
        first, second = [p for p in atspi_reader.LETTERS
                         if all(p not in pair for pair in self.reader.known)][:2]
        self.reader.play(first, second)
        self.alive()
        print(f"{what}: the window kept its size; a match played after it")

    def maximize_button(self, box):
        right = box[2] + 1 - RIGHT_MARGIN - BUTTON - SPACING - BUTTON
        top = box[1] + (TOP - BUTTON) // 2
        image = self.output.grab()
        # The button's glyph: pixels much darker than the title bar beside it.
        bar = sum(image.pixel(right - 2, top))
        dark = [(x, y) for x in range(right, right + BUTTON) for y in range(top, top + BUTTON)
                if sum(image.pixel(x, y)) < bar - 200]
        check(dark, f"no maximize button drawn at {right}, {top}")
        return right + BUTTON // 2, top + BUTTON // 2

    def check_maximize(self):
        box = self.main_frame()
        x, y = self.maximize_button(box)
        self.output.click(x, y)
        self.back_to_its_size(box, "the maximize button")
        self.output.key("m", "Super_L", "Shift_L")
        self.back_to_its_size(box, "weston's maximize key")
        return box

    def check_known_results(self, box):
        reader = self.reader
        check(reader.players[0].queryComponent().grabFocus(), "the first player row takes no focus")
        before = self.output.grab()
        self.output.key("d")
        picture = wait_for("the Known results window", reader.picture)
        check(has_state(reader.window, pyatspi.STATE_ACTIVE),
              "the main window lost the keys when the Known results window opened")
        # It lies within the main window, over the board, and leaves the
        # player rows, the log and the buttons as they were. (The instructions
        # above them lose their focus ring as the keys move to the first row.)
        left = box[0] + SIDE
        top = box[1] + TOP + 160
        game = (left, top, left + 340, box[3] - SIDE)
        shown = self.output.stable("the Known results window drawn",
                                   lambda image: image.differing(before))
        check(box[0] <= shown[0] and shown[2] <= box[2] and box[1] <= shown[1]
              and shown[3] <= box[3], f"the Known results window lies at {shown}, outside "
              f"the main window at {box}")
        changed = self.output.grab().differing(before, game)
        check(changed is None, f"the Known results window covers the game at {changed}")
        # The keys still reach the player row.
        current = reader.players[0].description.split(".")[0].split(": ")[1]
        following = atspi_reader.LETTERS[atspi_reader.LETTERS.index(current) + 1]
        reader.events.clear()
        self.output.key("Right", "Control_L")
        reader.announced(reader.players[0], following)
        check(picture.name == atspi_reader.PICTURE, "the Known results window went")
        self.output.key("d")
        wait_for("the Known results window to close", lambda: reader.picture() is None)
        print("D: the Known results window opens over the board; the keys stay in the game")

    def check_verdict_box(self):
        reader = self.reader
        reader.restart.queryAction().doAction(0)
        wait_for("the start over", lambda: reader.count() == "0")
        reader.known.clear()
        reader.matches = 0
        order = reader.play_game()
        wait_for("the verdict box", reader.verdict_box)
        before = self.output.stable("the verdict box drawn", lambda image: image.data)
        self.output.key("m", "Super_L", "Shift_L")
        # Maximized, it fills the output for a moment, then is as it was.
        self.output.stable("the verdict box as it was",
                           lambda image: image.data == before or None)
        self.alive()
        check(reader.verdict_box() is not None, "the verdict box went when maximized")
        reader.check_verdict(order)
        self.alive()
        print("the verdict box kept its size under weston's maximize key")


def play(reader):
    output = Output()
    frame = Frame(reader, output)
    reader.attach()
    box = frame.check_maximize()
    frame.check_known_results(box)
    frame.check_verdict_box()
    frame.alive()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    return atspi_reader.run(atspi_reader.Reader(sys.argv[1], platform="wayland"), play)


if __name__ == "__main__":
    sys.exit(main())
