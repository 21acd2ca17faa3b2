#!/usr/bin/python3
"""Reads The Quillory as a screen reader does, over the AT-SPI bus, and plays
one game through it to the verdict.

Usage: atspi_reader.py PROGRAM

Needs an X display in $DISPLAY and a session bus with the accessibility bus
running (atspi_reader.sh sets both up). Starts PROGRAM with accessibility on,
finds its window on the bus, and checks what a reader gets: the window as a
frame, each player row and board row as a table of eight cells named by their
letters, the picked cell selected, a keyboard move of the current cell
announced, the counter, the log and the credit panel, and the hint that H puts
in the status bar announced, and the "Known results" window that D opens: a
frame whose nodes read their letters and what each is known to beat. Then it
plays a game by
the cells' own actions alone, learning the hidden order from the log lines
("Match N: Player W over Player L"), until the verdict box arrives; it reads
the verdict, presses OK through the box's button and checks that a new
puzzle starts, and closes the window as a window manager would: the program
must end with status 0. Exits 0 on success, 1 with a message on the first failure.
"""
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib
from Xlib import X, XK, display
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

TITLE = "The Quillory"
LETTERS = "ABCDEFGH"
CREDIT = ("The Quillory  \u00b7  rank eight players in under 20 matches"
          "  \u00b7  H for a hint")
START_TIMEOUT = 30.0
WAIT = 10.0  # for one change to show on the bus; a match pauses 0.5 s
MAX_MATCHES = 45
FIRST_HINT = ("40320 rankings are still possible: best play needs at most 16 more matches. "
              "Try A against B.")
PICTURE = "Known results"
MATCH_LINE = re.compile(r"^Match (\d+): Player ([A-H]) over Player ([A-H])$")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump(seconds=0.0):
    """Lets pyatspi deliver the events that have arrived."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, probe, timeout=WAIT):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        pump(0.05)


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def has_state(acc, state):
    return acc.getState().contains(state)


def find(acc, role, name=None, description=None):
    for child in children(acc):
        if child.getRole() == role and name in (None, child.name) \
                and description in (None, child.description):
            return child
    raise Failure(f"no {pyatspi.Role(role)} named {name!r} and described {description!r} "
                  f"in {acc.name!r}")


def descendants(acc, depth=4):
    for child in children(acc):
        yield child
        if depth > 1:
            yield from descendants(child, depth - 1)


class Reader:
    def __init__(self, program, platform="xcb"):
        self.events = []
        pyatspi.Registry.registerEventListener(
            self.on_event, "focus:", "object:state-changed:focused",
            "object:active-descendant-changed", "object:property-change:accessible-name")
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM=platform)
        if platform != "xcb":
            env.pop("DISPLAY", None)  # a Wayland compositor may run on an X display
        self.proc = subprocess.Popen([program], env=env)
        # The X display, for keys and the window's close; none on Wayland.
        self.display = display.Display() if platform == "xcb" else None
        self.known = {}  # (winner, loser) for every match played
        self.matches = 0

    def on_event(self, event):
        try:
            source = event.source
            if event.type.startswith("object:active-descendant-changed"):
                source = event.any_data
            if event.type.startswith("object:state-changed") and not event.detail1:
                return
            self.events.append((source.getRole(), source.name, source.parent.name))
        except Exception:  # the source went away meanwhile
            pass

    # The window and its controls.

    def attach(self):
        desktop = pyatspi.Registry.getDesktop(0)

        def window():
            if self.proc.poll() is not None:
                raise Failure(f"the program exited with {self.proc.returncode}")
            for app in children(desktop):
                try:
                    if app is None or app.get_process_id() != self.proc.pid:
                        continue
                    for top in children(app):
                        if top.name == TITLE:
                            return app, top
                except Exception:  # still coming up
                    continue
            return None

        self.app, self.window = wait_for(f"the window '{TITLE}' on the bus", window, START_TIMEOUT)
        check(self.window.getRole() == pyatspi.ROLE_FRAME,
              f"the window reads as {self.window.getRoleName()!r}, not 'frame'")
        self.players = [find(self.window, pyatspi.ROLE_TABLE, f"Player #{i}") for i in (1, 2)]
        self.board = [find(self.window, pyatspi.ROLE_TABLE, f"Known ranks row {r}")
                      for r in range(1, 9)]
        self.counter = find(self.window, pyatspi.ROLE_LABEL, description="Matches played")
        self.log = find(self.window, pyatspi.ROLE_LIST, "Match log")
        self.credits = find(self.window, pyatspi.ROLE_STATUS_BAR, "Hints and results")
        self.restart = find(self.window, pyatspi.ROLE_PUSH_BUTTON, "Start over")
        # The first puzzle is drawn once the window is up.
        wait_for("the player rows", lambda: self.row(self.players[1]) == list(LETTERS))

    def row(self, table):
        return [cell.name for cell in children(table)]

    def selected(self, table):
        return [cell.name for cell in children(table) if has_state(cell, pyatspi.STATE_SELECTED)]

    def count(self):
        """The counter's number, its name as it shows it."""
        return self.counter.name

    def log_lines(self):
        return [item.name for item in children(self.log)]

    def top_levels(self):
        """The program's windows with their roles; one that closes while they
        are read (None, or an error from the bus) is left out."""
        tops = []
        for top in children(self.app):
            try:
                tops.append((top, top.getRole()))
            except Exception:
                continue
        return tops

    def verdict_box(self):
        for top, role in self.top_levels():
            if role in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                return top
        return None

    # What a reader gets before the first match.

    def check_layout(self):
        for table in self.players + self.board:
            check(table.childCount == 8, f"{table.name!r} has {table.childCount} children, not 8")
            grid = table.queryTable()
            check((grid.nRows, grid.nColumns) == (1, 8),
                  f"{table.name!r} is a table of {grid.nRows} x {grid.nColumns}")
            for col, cell in enumerate(children(table)):
                check(cell.getRole() == pyatspi.ROLE_TABLE_CELL,
                      f"{table.name!r} cell {col} reads as {cell.getRoleName()!r}")
                check(grid.getAccessibleAt(0, col).name == cell.name,
                      f"{table.name!r}: the table's cell {col} is not child {col}")
        for table in self.players:
            check(self.row(table) == list(LETTERS),
                  f"{table.name!r} reads {self.row(table)}, not A to H")
            check(self.selected(table) == [], f"{table.name!r} has a selection before any pick")
            action = table.getChildAtIndex(0).queryAction()
            check(action.nActions >= 1 and action.getName(0) == "Press",
                  f"{table.name!r}: a cell's first action is not Press")
        for table in self.board:
            check(self.row(table) == [""] * 8,
                  f"{table.name!r} reads {self.row(table)} on a new puzzle, not eight empty cells")
            check("Action" not in pyatspi.listInterfaces(table.getChildAtIndex(0)),
                  f"{table.name!r}: a cell that does nothing offers an action")
        check(self.count() == "0", f"the counter reads {self.count()!r} on a new puzzle")
        check(self.log_lines() == [], "the match log is not empty on a new puzzle")
        panels = [child.name for child in children(self.credits)
                  if child.getRole() == pyatspi.ROLE_LABEL]
        check(panels == [CREDIT], f"the status bar's panels read {panels}")
        print("layout: frame, 10 tables of 8 cells, counter, log and credit panel read as shown")

    # The keyboard, as a user types.

    def x_window(self):
        root = self.display.screen().root
        pid_atom = self.display.intern_atom("_NET_WM_PID")
        # A window manager lists its clients; without one they are the root's children.
        managed = root.get_full_property(self.display.intern_atom("_NET_CLIENT_LIST"),
                                         X.AnyPropertyType)
        candidates = ([self.display.create_resource_object("window", w) for w in managed.value]
                      if managed else root.query_tree().children)
        for win in candidates:
            try:
                owner = win.get_full_property(pid_atom, X.AnyPropertyType)
                if (owner is not None and owner.value[0] == self.proc.pid
                        and win.get_wm_name() == TITLE
                        and win.get_attributes().map_state == X.IsViewable):
                    return win
            except Exception:
                continue
        return None

    def key(self, name, ctrl=False):
        code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
        control = self.display.keysym_to_keycode(XK.string_to_keysym("Control_L"))
        if ctrl:
            xtest.fake_input(self.display, X.KeyPress, control)
        xtest.fake_input(self.display, X.KeyPress, code)
        xtest.fake_input(self.display, X.KeyRelease, code)
        if ctrl:
            xtest.fake_input(self.display, X.KeyRelease, control)
        self.display.sync()

    def announced(self, table, letter):
        def heard():
            pump()
            return (pyatspi.ROLE_TABLE_CELL, letter, table.name) in self.events
        wait_for(f"the reader to hear cell {letter} of {table.name!r}", heard)

    def check_keyboard(self):
        # No window manager gives the window the focus: take it as one would.
        win = wait_for("the program's X window", self.x_window)
        win.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.display.sync()
        wait_for("the window to become active",
                 lambda: has_state(self.window, pyatspi.STATE_ACTIVE))
        table = self.players[0]
        self.events.clear()
        check(table.queryComponent().grabFocus(), "the first player row takes no focus")
        self.announced(table, "A")
        for key, ctrl, letter in (("Right", True, "B"), ("End", False, "H")):
            self.events.clear()
            self.key(key, ctrl)
            self.announced(table, letter)
            focused = [cell.name for cell in children(table)
                       if has_state(cell, pyatspi.STATE_FOCUSED)]
            check(focused == [letter], f"after {key} the focused cells are {focused}")
        # Whatever the keys picked goes with a start over.
        self.restart.queryAction().doAction(0)
        wait_for("the start over", lambda: all(self.selected(t) == [] for t in self.players)
                 and self.count() == "0")
        print("keyboard: landing on the row, Ctrl+Right and End announce cells A, B, H")

    # The hint, as the status bar says it.

    def credit_panel(self):
        return [c for c in children(self.credits) if c.getRole() == pyatspi.ROLE_LABEL][0]

    def check_hint(self):
        """H puts a hint in the status bar; the reader hears the panel's new
        name, and the credit returns with the next match."""
        panel = self.credit_panel()
        self.events.clear()
        self.key("h")

        def heard():
            pump()
            return (pyatspi.ROLE_LABEL, FIRST_HINT, self.credits.name) in self.events
        wait_for("the reader to hear the hint", heard)
        check(panel.name == FIRST_HINT, f"the status bar reads {panel.name!r} after H")
        check(self.count() == "0" and self.log_lines() == [], "the hint played a match")
        self.play("A", "B")
        wait_for("the credit to return", lambda: self.credit_panel().name == CREDIT)
        self.restart.queryAction().doAction(0)
        wait_for("the start over", lambda: self.count() == "0")
        self.known.clear()
        self.matches = 0
        print("hint: H announced in the status bar, gone with the next match")

    # The picture of what is known.

    def picture(self):
        for top, role in self.top_levels():
            try:
                if (top.name == PICTURE and role == pyatspi.ROLE_FRAME
                        and has_state(top, pyatspi.STATE_VISIBLE)):
                    return top
            except Exception:  # closed meanwhile
                continue
        return None

    def descriptions(self, frame):
        """Each node's description by its letter; its name says both."""
        nodes = {}
        for node in children(frame):
            letter = node.name.split(":")[0]
            check(node.name == f"{letter}: {node.description}",
                  f"a node named {node.name!r} is described {node.description!r}")
            nodes[letter] = node.description
        return nodes

    def check_picture(self):
        """D opens the "Known results" frame: a node per player, named by its
        letter and described by the results; a match changes the descriptions,
        and D again closes it."""
        self.key("d")
        frame = wait_for(f"the {PICTURE!r} frame", self.picture)
        check(self.descriptions(frame) == {p: "no result yet" for p in LETTERS},
              f"the nodes read {self.descriptions(frame)} before any match")
        check(has_state(self.window, pyatspi.STATE_ACTIVE),
              "the main window lost the keys when the picture opened")
        winner = self.play("A", "B")
        loser = "B" if winner == "A" else "A"
        wait_for("the nodes to follow the match",
                 lambda: self.descriptions(frame)[winner] == f"beats {loser}"
                 and self.descriptions(frame)[loser] == f"beaten by {winner}")
        self.key("d")
        wait_for(f"the {PICTURE!r} frame to close", lambda: self.picture() is None)
        self.restart.queryAction().doAction(0)
        wait_for("the start over", lambda: self.count() == "0")
        self.known.clear()
        self.matches = 0
        print(f"picture: D opens {PICTURE!r}, its nodes follow a match, D closes it")

    # Play, by the cells' actions.

    def pick(self, row, letter):
        self.players[row].getChildAtIndex(LETTERS.index(letter)).queryAction().doAction(0)

    def play(self, first, second):
        """Plays first (row 1) against second (row 2); returns the winner."""
        before = len(self.log_lines())
        self.pick(0, first)
        wait_for(f"{first} to read as picked", lambda: self.selected(self.players[0]) == [first])
        check(self.selected(self.players[1]) == [], "the second row has a pick of its own")
        self.check_opponents(first)
        self.pick(1, second)
        done = wait_for(f"match {before + 1} to end", lambda: self.match_ended(before + 1))
        self.matches += 1
        number, winner, loser = done
        check(int(number) == before + 1 and {winner, loser} == {first, second},
              f"match {before + 1} of {first} and {second} logged as {done}")
        self.known[(winner, loser)] = True
        self.check_board()
        return winner

    def check_opponents(self, picked):
        """The second row's cells say which of them would play a match whose
        result follows from the matches played, and which is the pick itself."""
        follows = set(self.known)
        grown = True
        while grown:
            more = {(a, d) for (a, b) in follows for (c, d) in follows if b == c}
            grown = not more <= follows
            follows |= more
        for cell in children(self.players[1]):
            if cell.name == picked:
                wanted = "already picked"
            elif (picked, cell.name) in follows or (cell.name, picked) in follows:
                wanted = "result known"
            else:
                wanted = ""
            check(cell.description == wanted,
                  f"with {picked} picked, cell {cell.name} of {self.players[1].name!r} "
                  f"is described as {cell.description!r}, not {wanted!r}")

    def match_ended(self, number):
        lines = self.log_lines()
        if len(lines) != number or self.count() != str(number):
            return None
        if self.selected(self.players[0]) or self.selected(self.players[1]):
            return None
        match = MATCH_LINE.match(lines[-1])
        check(match, f"log line {lines[-1]!r}")
        last = self.log.getChildAtIndex(number - 1)
        check(has_state(last, pyatspi.STATE_SELECTED), "the last log line is not selected")
        return match.groups()

    def check_board(self):
        """Each board row reads a chain: letters, then empty cells, in an order
        that agrees with every match played."""
        for table in self.board:
            cells = self.row(table)
            chain = [c for c in cells if c]
            check(cells == chain + [""] * (8 - len(chain)) and len(set(chain)) == len(chain)
                  and all(c in LETTERS for c in chain),
                  f"{table.name!r} reads {cells}")
            for i, upper in enumerate(chain):
                for lower in chain[i + 1:]:
                    check((lower, upper) not in self.known,
                          f"{table.name!r} puts {upper} over {lower}, against a match")

    def stronger(self, a, b):
        if (a, b) in self.known:
            return True
        if (b, a) in self.known:
            return False
        return self.play(a, b) == a

    def play_game(self):
        # Binary insertion, strongest first.
        order = []
        for player in LETTERS:
            low, high = 0, len(order)
            while low < high:
                middle = (low + high) // 2
                if self.stronger(player, order[middle]):
                    high = middle
                else:
                    low = middle + 1
            order.insert(low, player)
            if self.verdict_box():
                return order
        # The board may need the neighbours played to fill its first row.
        while not self.verdict_box():
            check(self.matches < MAX_MATCHES, f"no verdict after {self.matches} matches")
            first = self.row(self.board[0])
            if "" not in first:
                break
            for upper, lower in zip(order, order[1:]):
                if upper not in first or lower not in first \
                        or first.index(lower) != first.index(upper) + 1:
                    self.play(upper, lower)
                    break
            else:
                raise Failure(f"board row 1 reads {first}, the order is {order}")
        return order

    def check_verdict(self, order):
        box = wait_for("the verdict box", self.verdict_box)
        check(self.row(self.board[0]) == order,
              f"board row 1 reads {self.row(self.board[0])}, the order is {order}")
        texts = {"name": box.name, "description": box.description}
        for i, label in enumerate(c for c in descendants(box) if c.getRole() == pyatspi.ROLE_LABEL):
            texts[f"label {i + 1}"] = label.name
        try:
            texts["text"] = box.queryText().getText(0, -1)
        except NotImplementedError:
            pass
        count = self.matches
        if count >= 20:
            wanted = [re.escape("OK, but I'm sure you can do better, try again")]
        else:
            wanted = [re.escape("Ranking complete with minimum # of Matches!\nGood job!!"),
                      re.escape("Ranking completed in under 20 gemaes\nBut I can do it in ")
                      + r"(\d+)!"]
        verdict = []
        for where, text in texts.items():
            for pattern in wanted:
                found = re.fullmatch(pattern, text or "")
                if found and (not found.groups() or int(found.group(1)) < count):
                    verdict.append(where)
        # Its label says it, once: a reader speaks an alert's label and description.
        check(len(verdict) == 1 and verdict[0].startswith("label"),
              f"the box ({box.getRoleName()}) reads {texts}: the verdict for {count} matches "
              f"in {verdict}")
        print(f"verdict after {count} matches, an {box.getRoleName()!r} named {box.name!r} "
              f"whose {verdict[0]} reads {texts[verdict[0]]!r}")
        ok = [c for c in descendants(box)
              if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name.replace("&", "") == "OK"]
        check(len(ok) == 1, "the verdict box has no single OK button")
        ok[0].queryAction().doAction(0)
        wait_for("the verdict box to close", lambda: self.verdict_box() is None)
        wait_for("a new puzzle", lambda: self.count() == "0" and self.log_lines() == []
                 and all(self.row(t) == [""] * 8 for t in self.board))
        check(all(self.selected(t) == [] for t in self.players), "a pick survives the new puzzle")
        check(self.window.getRole() == pyatspi.ROLE_FRAME and self.window.name == TITLE,
              "the window changed after the verdict")
        print("closed by its OK button; a new puzzle started")

    def quit(self):
        """Closes the window as a window manager's close button does; the
        program must end with status 0 (under the sanitizers, leaks included)."""
        win = self.x_window()
        check(win is not None, "the window is gone before its close")
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        win.send_event(xevent.ClientMessage(window=win, client_type=protocols,
                                           data=(32, [delete, X.CurrentTime, 0, 0, 0])),
                       event_mask=X.NoEventMask)
        self.display.flush()
        try:
            status = self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs 30 s after its window was closed")
        check(status == 0, f"the program exited with status {status} after its close")
        print("closed: exit status 0")

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def run(reader, play):
    """Runs play(reader) and reports PASS, or FAIL with the first failure; the
    program is stopped either way, and the run gives up after 180 s."""
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(Failure("timed out")))
    signal.alarm(180)
    try:
        play(reader)
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    except GLib.Error as error:  # the program went from the bus
        print(f"FAIL: {error.message}; the program's status: {reader.proc.poll()}")
        return 1
    finally:
        signal.alarm(0)
        reader.close()
    print("PASS")
    return 0


def play(reader):
    reader.attach()
    reader.check_layout()
    reader.check_keyboard()
    reader.check_hint()
    reader.check_picture()
    order = reader.play_game()
    print(f"order found: {' > '.join(order)}")
    reader.check_verdict(order)
    reader.quit()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    return run(Reader(sys.argv[1]), play)


if __name__ == "__main__":
    sys.exit(main())
