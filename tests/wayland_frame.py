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
  (Super+Shift+M): weston lays the window over its whole output, the window
  comes back to its size and a match plays after each;
- D opens the "Known results" window inside the main window, over the board:
  the keys stay in the game (a key moves the player row's current cell), and
  the instructions, the player rows, the log and the buttons stay in view as
  they were;
- the verdict box maximized by weston's key: it comes back to its size, the
  program lives on, the box closes by its OK button and a new puzzle starts;
- after the verdict box the window draws the new puzzle, and a match played
  on it shows in the log and on the board.

Each picture it compares is taken once the program's state is on the output:
the title bars drawn as the keys are, the focus ring gone, the picks cleared.
When a wait for a picture fails, the last picture seen (and the one expected)
are written as PNG files to $WAYLAND_FRAME_PICTURES, if set.
"""
import os
import struct
import sys
import time
import zlib

import pyatspi
from Xlib import X, XK, display
from Xlib.ext import damage, xtest

import atspi_reader
from atspi_reader import Failure, check, has_state, pump, wait_for

BACKGROUND = (0x20, 0x40, 0x60)
POINTER = 48  # the corner where the pointer waits, and its sprite's size
# Qt's title bar on Wayland: its margins, and the buttons from the right.
TOP, SIDE = 30, 3
CLIENT = (632, 448)
FRAME = (CLIENT[0] + 2 * SIDE, CLIENT[1] + TOP + SIDE)
BUTTON, SPACING, RIGHT_MARGIN = 18, 5, 8
PICTURES = os.environ.get("WAYLAND_FRAME_PICTURES")


class Image:
    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height

    def pixel(self, x, y):
        i = 4 * (y * self.width + x)
        b, g, r = self.data[i:i + 3]
        return r, g, b

    def block(self, rect):
        """The pixels of rect (left, top, width, height), row after row."""
        left, top, width, height = rect
        return b"".join(self.data[4 * ((top + y) * self.width + left):
                                  4 * ((top + y) * self.width + left + width)]
                        for y in range(height))

    def find(self, block, width, height):
        """The top-left corners where block, a picture of width x height,
        lies on the image."""
        rows = [block[4 * width * y:4 * width * (y + 1)] for y in range(height)]
        # Looked for by its most varied row, which few places share.
        key = max(range(height),
                  key=lambda y: len({rows[y][i:i + 4] for i in range(0, 4 * width, 4)}))
        found = []
        for y in range(key, self.height - height + key + 1):
            line = self.data[4 * y * self.width:4 * (y + 1) * self.width]
            x = line.find(rows[key])
            while x >= 0:
                at = (x // 4, y - key)
                if x % 4 == 0 and self.block(at + (width, height)) == block:
                    found.append(at)
                x = line.find(rows[key], x + 1)
        return found

    def alike(self, a, b, covered=None):
        """Whether rects a and b (left, top, width, height) hold the same
        pixels, leaving out those either has under covered (left, top, right,
        bottom, inclusive)."""
        if a[2:] != b[2:]:
            return False
        width, height = a[2:]
        for dy in range(height):
            rows = [self.block((r[0], r[1] + dy, width, 1)) for r in (a, b)]
            if rows[0] == rows[1]:
                continue
            for dx in range(width):
                if rows[0][4 * dx:4 * dx + 3] == rows[1][4 * dx:4 * dx + 3]:
                    continue
                if not covered or not any(covered[0] <= r[0] + dx <= covered[2]
                                          and covered[1] <= r[1] + dy <= covered[3]
                                          for r in (a, b)):
                    return False
        return True

    def save(self, name):
        """Writes the image to PICTURES as name.png; returns its path, or
        None without a folder."""
        if not PICTURES:
            return None
        rgb = bytearray(3 * self.width * self.height)
        rgb[0::3], rgb[1::3], rgb[2::3] = self.data[2::4], self.data[1::4], self.data[0::4]
        stride = 3 * self.width
        raw = b"".join(b"\0" + rgb[y * stride:(y + 1) * stride] for y in range(self.height))

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data)))
        path = os.path.join(PICTURES, name.replace(" ", "_").replace("'", "") + ".png")
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n"
                    + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
        return path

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
        # What weston draws, as the X server reports the damage to its window.
        self.display.damage_query_version()
        self.window.damage_create(damage.DamageReportRawRectangles)
        self.whole = False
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

    def stable(self, what, probe, accept=bool, timeout=3 * atspi_reader.WAIT, expected=None):
        """Waits until probe(grab()) gives the same accepted value twice in a
        row. On a timeout the failure tells where the last picture differs
        from the expected one, and both are saved."""
        deadline = time.monotonic() + timeout
        last = None
        while True:
            image = self.grab()
            value = probe(image)
            if accept(value) and value == last:
                return value
            last = value
            if time.monotonic() > deadline:
                seen = "a picture" if isinstance(last, bytes) else last
                message = f"timed out waiting for {what} (last seen: {seen})"
                if expected:
                    message += f"; it differs from the one expected within {image.differing(expected)}"
                saved = [p for p in (image.save(f"{what} seen"),
                                     expected and expected.save(f"{what} expected")) if p]
                if saved:
                    message += f"; pictures: {', '.join(saved)}"
                raise Failure(message)
            pump(0.1)

    def watch_redraws(self):
        """Forgets what weston has drawn so far."""
        self.display.sync()
        self.redrew_all()
        self.whole = False

    def redrew_all(self):
        """Whether weston has drawn its whole output at once since
        watch_redraws(), as it does when a window comes to fill it."""
        while self.display.pending_events():
            event = self.display.next_event()
            if event.type == self.display.extension_event.DamageNotify:
                area = event.area
                if (area.x, area.y, area.width, area.height) == (0, 0, self.width, self.height):
                    self.whole = True
        return self.whole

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

    def on_output(self, control):
        """Where a control of the main window lies on weston's output: (left,
        top, width, height)."""
        x, y, width, height = control.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        return (self.box[0] + SIDE + x, self.box[1] + TOP + y, width, height)

    def maximize(self, what, act):
        """Does act, and waits until weston has laid a window over its whole
        output, as it does a maximized one."""
        self.output.watch_redraws()
        act()
        try:
            wait_for(f"weston to lay {what} over its whole output", self.output.redrew_all)
        except Failure as failure:
            saved = self.output.grab().save(f"{what} maximized")
            raise Failure(f"{failure}; picture: {saved}" if saved else str(failure)) from None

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

    @staticmethod
    def buttons(box):
        """The minimize, maximize and close buttons in the title bar of a
        window's frame box: (left, top, width, height)."""
        return (box[2] + 1 - RIGHT_MARGIN - 3 * BUTTON - 2 * SPACING,
                box[1] + (TOP - BUTTON) // 2, 3 * BUTTON + 2 * SPACING, BUTTON)

    def active_buttons(self, image, box):
        """The picture of the title bar's buttons, if drawn as a window with
        the keys has them: the maximize button's glyph in pixels much darker
        than the title bar beside it. None otherwise."""
        left, top, _, _ = self.buttons(box)
        right = left + BUTTON + SPACING
        bar = sum(image.pixel(right - 2, top))
        dark = [(x, y) for x in range(right, right + BUTTON) for y in range(top, top + BUTTON)
                if sum(image.pixel(x, y)) < bar - 200]
        return image.block(self.buttons(box)) if dark else None

    def check_maximize(self):
        # The first activation comes once weston has mapped the window: slow under load.
        wait_for("the main window to take the keys",
                 lambda: has_state(self.reader.window, pyatspi.STATE_ACTIVE), 6 * atspi_reader.WAIT)
        box = self.box = self.main_frame()
        # Its maximize button, drawn as the window has the keys; the buttons'
        # picture tells later which window has them.
        self.keyed_buttons = self.output.stable(
            f"the main window's maximize button drawn dark at {self.buttons(box)[:2]}",
            lambda image: self.active_buttons(image, box))
        left, top, _, _ = self.buttons(box)
        x, y = left + BUTTON + SPACING + BUTTON // 2, top + BUTTON // 2
        self.maximize("the main window by its button", lambda: self.output.click(x, y))
        self.back_to_its_size(box, "the maximize button")
        self.maximize("the main window by weston's key",
                      lambda: self.output.key("m", "Super_L", "Shift_L"))
        self.back_to_its_size(box, "weston's maximize key")
        return box

    def ringless(self, image, control):
        """Whether image shows control (left, top, width, height) without the
        window's focus ring: the two pixels around it as the window's
        background beyond them."""
        x, y, width, height = control
        background = image.pixel(x - 3, y - 3)
        band = [(px, py) for px in range(x - 2, x + width + 2)
                for py in (y - 2, y - 1, y + height, y + height + 1)]
        band += [(px, py) for py in range(y, y + height) for px in (x - 2, x - 1, x + width, x + width + 1)]
        return all(image.pixel(px, py) == background for px, py in band)

    def check_known_results(self, box):
        reader = self.reader
        instructions = self.on_output(
            atspi_reader.find(reader.window, pyatspi.ROLE_TEXT, "Instructions"))
        check(reader.players[0].queryComponent().grabFocus(), "the first player row takes no focus")
        wait_for("the first player row to take the keys",
                 lambda: any(has_state(cell, pyatspi.STATE_FOCUSED)
                             for cell in atspi_reader.children(reader.players[0])))
        # The window as it is with the keys in the row: the instructions have
        # lost their focus ring.
        before = Image(self.output.stable(
            "the instructions drawn without their focus ring",
            lambda image: image.data if self.ringless(image, instructions) else None),
            self.output.width, self.output.height)
        self.output.key("d")
        picture = wait_for("the Known results window", reader.picture)
        check(has_state(reader.window, pyatspi.STATE_ACTIVE),
              "the main window lost the keys when the Known results window opened")
        # It lies within the main window, over the board, and leaves the
        # instructions, the player rows, the log and the buttons as they were.
        left = box[0] + SIDE
        game = (left, box[1] + TOP, left + 340, box[3] - SIDE)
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
        box = wait_for("the verdict box", reader.verdict_box)
        wait_for("the verdict box to take the keys from the window",
                 lambda: has_state(box, pyatspi.STATE_ACTIVE)
                 and not has_state(reader.window, pyatspi.STATE_ACTIVE)
                 and not any(has_state(cell, pyatspi.STATE_FOCUSED)
                             for cell in atspi_reader.children(reader.players[0])))
        size = tuple(box.queryComponent().getExtents(pyatspi.WINDOW_COORDS))[2:]
        rows = [self.on_output(row) for row in reader.players]
        before = Image(self.output.stable(
            "the verdict box drawn with the keys, the window behind it without",
            lambda image: image.data if self.verdict_box_frame(image, size, rows) else None),
            self.output.width, self.output.height)
        # Maximized, it fills the output for a moment, then is as it was.
        self.maximize("the verdict box", lambda: self.output.key("m", "Super_L", "Shift_L"))
        self.output.stable("the verdict box as it was",
                           lambda image: image.data == before.data or None, expected=before)
        self.alive()
        check(reader.verdict_box() is not None, "the verdict box went when maximized")
        reader.check_verdict(order)
        self.alive()
        print("the verdict box kept its size under weston's maximize key")

    def verdict_box_frame(self, image, size, rows):
        """The verdict box's frame box on image, once the picture shows the
        keys with it: its title bar's buttons as the main window's were with
        the keys, the main window's no longer so, and behind the box the two
        player rows drawn alike, with no pick and no focus cue. None before.
        size is the box's client size, rows the player rows on the output."""
        mine = self.buttons(self.box)
        found = image.find(self.keyed_buttons, *mine[2:])
        if len(found) != 1 or found[0] == mine[:2]:
            return None
        # The box's title bar lies as the main window's does around its buttons.
        right = found[0][0] + self.box[2] - mine[0]
        top = found[0][1] - (mine[1] - self.box[1])
        frame = (right + 1 - size[0] - 2 * SIDE, top, right, top + size[1] + TOP + SIDE - 1)
        return frame if image.alike(rows[0], rows[1], covered=frame) else None

    def check_after_verdict(self):
        """The window draws the new puzzle after the verdict box: its empty
        board, then a match's log line and the board row it starts."""
        reader = self.reader
        reader.known.clear()
        reader.matches = 0
        board = [self.on_output(row) for row in reader.board]
        log = self.on_output(reader.log)
        fresh = Image(self.output.stable(
            "the new puzzle's empty board drawn",
            lambda image: image.data if all(image.alike(row, board[-1]) for row in board) else None),
            self.output.width, self.output.height)
        reader.play("A", "B")

        def drawn(image):
            return (image.block(log) != fresh.block(log)
                    and not image.alike(board[0], board[-1]))
        self.output.stable("the match drawn in the log and on the board's first row",
                           lambda image: image.data if drawn(image) else None)
        self.alive()
        print("after the verdict box: the new puzzle drawn, and a match on it")


def play(reader):
    output = Output()
    frame = Frame(reader, output)
    reader.attach()
    box = frame.check_maximize()
    frame.check_known_results(box)
    frame.check_verdict_box()
    frame.check_after_verdict()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    return atspi_reader.run(atspi_reader.Reader(sys.argv[1], platform="wayland"), play)


if __name__ == "__main__":
    sys.exit(main())
