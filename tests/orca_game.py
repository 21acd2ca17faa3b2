#!/usr/bin/python3
"""A blind player's game of The Quillory, by keyboard and by ear, with the
Orca screen reader itself.

Usage: orca_game.py PROGRAM

Needs an X display with a window manager in $DISPLAY and a session bus with
the accessibility bus (orca_game.sh sets them up). Starts Orca
(orca_launch.py) with a settings folder of its own, English, no speech
server, and its debug log, where every utterance is read as Orca would speak
it. Then it starts PROGRAM and plays a whole game by keys alone, learning each
result from what Orca speaks, never from the window:

- after each match Orca speaks the log's new line and the count, within the
  match, while its focus stays on the player row where the keys are;
- H speaks the hint; flat review reads the counter as its number;
- D speaks that the "Known results" window opened, which leaves the keys in
  the game; switched to, flat review reads its nodes with whom each beats;
  D again speaks that it closed;
- the verdict box speaks its verdict once, and once it is closed the status
  line is spoken: the game's number and its count of matches;
- Ctrl+Q ends the program with status 0.

It waits for what Orca speaks, never for a fixed time, and prints what Orca
spoke during the game. Exits 0 on success, 1 with a message on the first
failure.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import display

from orca_speech import Failure, Keys, Speech, activate_window

LETTERS = "ABCDEFGH"
TITLE = "The Quillory"
WAIT = 30.0  # for one utterance, under load
START_WAIT = 90.0  # for Orca and the window to come up
PAUSE_WAIT = 2.0  # for a verdict after the pause of the match that completed the ranking
MAX_MATCHES = 30
MATCH = re.compile(r"notification Match (\d+): Player ([A-H]) over Player ([A-H])\. "
                   r"Matches played: (\d+)\.?")
HINT = (r"notification \d+ rankings are still possible: best play needs at most \d+ more "
        r"matches?\. Try [A-H] against [A-H]\.")
# The game asked for a hint, so it does not count for a best.
GAME_LINE = (r"notification Game (\d+): (\d+) matches with the hint's help; "
             r"it does not count for your best\.")
VERDICTS = [r"Ranking complete with minimum # of Matches!\s+Good job!!",
            r"OK, but I'm sure you can do better, try again",
            r"Ranking completed in under 20 gemaes\s+But I can do it in (\d+)!"]
# What Orca may speak of the player row during a match: the cell the keys are
# on, its state and its description. Anything else (another control, a list,
# a window) is the reader's focus going elsewhere.
IN_ROW = re.compile(r"(?:[A-H]|selected|not selected|result known|already picked)\.?")


class Game:
    def __init__(self, program, work):
        self.work = work
        settings = os.path.join(work, "orca-settings")
        self.speech = Speech(os.path.join(work, "orca-debug.log"))
        env = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="", GSETTINGS_BACKEND="memory")
        here = os.path.dirname(os.path.abspath(__file__))
        self.orca = subprocess.Popen(["/usr/bin/python3", os.path.join(here, "orca_launch.py"),
                                      settings, self.speech.path], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.program_path = program
        self.program = None
        self.display = display.Display()
        self.keys = Keys(self.display)
        self.row = None  # the player row with the keys: 0, 1, or None elsewhere
        self.col = [0, 0]  # each row's current cell
        self.known = {}  # (winner, loser) of every match
        self.matches = 0
        self.just_played = False  # a match was played since the keys last moved rows
        self.last_first = None  # the player picked in the first row in the last match
        self.latencies = []  # from the key that played a match to its result spoken
        self.verdict = None

    # Speech.

    def alive(self):
        if self.orca.poll() is not None:
            raise Failure(f"Orca exited with {self.orca.returncode}")
        if self.program and self.program.poll() is not None:
            raise Failure(f"the program exited with {self.program.returncode}")

    def hear(self, what, pattern, mark, timeout=WAIT):
        return self.speech.wait(what, pattern, mark, timeout, self.alive)

    def press(self, key, *modifiers):
        mark = self.speech.mark()
        self.keys.type(key, *modifiers)
        return mark

    # Start and stop.

    def start(self):
        self.hear("'Screen reader on.'", r"Screen reader on\.", 0, START_WAIT)
        mark = self.speech.mark()
        # Records of its own: the status line names the game as the first.
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8",
                   LANGUAGE="", XDG_DATA_HOME=os.path.join(self.work, "data"))
        self.program = subprocess.Popen([self.program_path], env=env)
        self.hear("the window's title", re.escape(TITLE) + r" frame\.", mark, START_WAIT)
        # Tab from the instructions to the first player row.
        for _ in range(6):
            mark = self.press("Tab")
            # What follows this Tab's echo: a control's last words can come
            # after the next press, and would be taken for the next control.
            echo, _, _ = self.hear("the Tab key's echo", r"tab\s*", mark)
            _, heard, _ = self.hear("the next control", r"(?!tab ).+", echo + 1)
            if heard.text == "Player #1.":
                self.row = 0
                return
        raise Failure("Tab never reached the first player row")

    def quit(self):
        self.press("q", "ctrl")
        try:
            status = self.program.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs after Ctrl+Q")
        if status != 0:
            raise Failure(f"the program exited with {status} after Ctrl+Q")
        print("Ctrl+Q: the program ended with status 0")

    def stop(self):
        if self.program and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        if self.orca.poll() is None:
            self.orca.send_signal(signal.SIGTERM)
            try:
                self.orca.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                self.orca.kill()
                self.orca.wait()

    # Keys in the player rows.

    def to_row(self, row):
        """Moves the keys to a player row, or learns that the verdict came."""
        if self.row == row:
            return True
        mark = self.press("Tab", *(["shift"] if row == 0 else []))
        index, heard, _ = self.hear(f"'Player #{row + 1}.' or the verdict",
                                    rf"Player #{row + 1}\.|alert.*", mark)
        if not heard.text.startswith("alert") and self.just_played:
            # The window takes the keys while a match pauses: the verdict of
            # the match just played comes once its pause is over.
            try:
                index, heard, _ = self.hear("the verdict", r"alert.*", mark, PAUSE_WAIT)
            except Failure:
                pass
        self.just_played = False
        if heard.text.startswith("alert"):
            self.verdict = index
            return False
        self.row = row
        return True

    def to_cell(self, letter):
        target = LETTERS.index(letter)
        while self.col[self.row] != target:
            step = 1 if target > self.col[self.row] else -1
            mark = self.press("Right" if step > 0 else "Left", "ctrl")
            self.col[self.row] += step
            self.hear(f"cell {LETTERS[self.col[self.row]]}",
                      rf"{LETTERS[self.col[self.row]]}\.?", mark)

    def play(self, first, second):
        """Plays first (row 1) against second (row 2) by keys; returns the
        winner, or None when the verdict came instead."""
        if not self.to_row(0):
            return None
        self.to_cell(first)
        mark = self.press("space")
        if first == self.last_first:
            # Orca says nothing of a cell selected again that it last heard of
            # as selected: it missed the match clearing it while its focus was
            # on the other row (its duplicate check in onSelectedChanged). The
            # match's result below shows that the pick was made.
            try:
                self.hear(f"{first} picked", r"selected", mark, PAUSE_WAIT)
            except Failure:
                pass
        else:
            self.hear(f"{first} picked", r"selected", mark)
        self.last_first = first
        self.to_row(1)
        self.to_cell(second)
        mark = self.press("space")
        index, heard, found = self.hear(f"the result of match {self.matches + 1}",
                                        MATCH.pattern, mark)
        number, winner, loser, count = found.groups()
        self.matches += 1
        self.just_played = True
        if (int(number), int(count)) != (self.matches, self.matches) \
                or {winner, loser} != {first, second}:
            raise Failure(f"match {self.matches} of {first} and {second} spoken as "
                          f"{heard.text!r}")
        between = [u.text for u in self.speech.since(mark)[:index - mark]]
        elsewhere = [t for t in between if t != "space " and not IN_ROW.fullmatch(t)]
        if elsewhere:
            raise Failure(f"during match {self.matches} Orca spoke {elsewhere}: "
                          "its focus left the player row")
        echo = self.speech.since(mark)[0]
        self.latencies.append(heard.seconds - echo.seconds)
        self.known[(winner, loser)] = True
        return winner

    # What else a player asks for.

    def check_hint(self):
        self.to_row(0)
        mark = self.press("h")
        _, heard, _ = self.hear("the hint", HINT, mark)
        print(f"H: Orca spoke {heard.text!r}")

    def check_count_in_flat_review(self):
        """Flat review, line by line down from the player row, reaches the
        counter: its number, then "Matches" (the log's lines may share its line)."""
        mark = self.press("KP_Up")
        _, heard, _ = self.hear("flat review's current line", r".+", mark)
        lines = [heard.text]
        while not re.search(r"\bMatches\b", heard.text) and len(lines) < 8:
            mark = self.press("KP_Prior")
            _, heard, _ = self.hear("flat review's next line", r".+", mark)
            lines.append(heard.text)
        count = re.search(r"(?:^| )(\d+) Matches$", heard.text)
        if not count or int(count.group(1)) != self.matches:
            raise Failure(f"flat review read {lines} after {self.matches} matches")
        print(f"flat review: the counter's line reads {heard.text!r}")

    def check_known_results(self, winner, loser):
        mark = self.press("d")
        _, heard, _ = self.hear("the Known results window opening",
                                r"notification Known results (?:window )?opened?\.?", mark)
        print(f"D: Orca spoke {heard.text!r}")
        # The keys stay in the game: a move in the row is spoken as such.
        self.to_row(1)
        step = "Left" if self.col[1] else "Right"
        mark = self.press(step, "ctrl")
        self.col[1] += -1 if step == "Left" else 1
        self.hear("a move in the player row, the keys still in the game",
                  rf"{LETTERS[self.col[1]]}\.?", mark)
        # Switched to, it reads as a window with its nodes, in flat review too.
        mark = self.speech.mark()
        activate_window(self.display, "Known results")
        self.hear("the Known results window", r"Known results frame\.", mark)
        # Its lines from the top (the review starts where the pointer is),
        # down to the stronger and the weaker of the first match.
        mark = self.press("KP_Home", "orca")
        _, line, _ = self.hear("flat review's first line", r".+", mark)
        lines = [line.text]
        while not all(f"{node}" in " ".join(lines)
                      for node in (f"{winner}: beats {loser}", f"{loser}: beaten by {winner}")):
            if len(lines) == 3:
                break
            mark = self.press("KP_Prior")
            _, line, _ = self.hear("flat review's next line", r".+", mark)
            lines.append(line.text)
        heard = " / ".join(lines)
        if line.text == "blank" or f"{winner}: beats {loser}" not in heard \
                or f"{loser}: beaten by {winner}" not in heard:
            raise Failure(f"flat review of the Known results window read {lines}")
        print(f"Known results in flat review: {lines}")
        mark = self.speech.mark()
        activate_window(self.display, TITLE)
        self.hear("the game's window", re.escape(TITLE) + r"(?: frame)?\.?", mark)
        self.hear("the player row", r"Player #2\.", mark)
        mark = self.press("d")
        _, heard, _ = self.hear("the Known results window closing",
                                r"notification Known results (?:window )?closed\.?", mark)
        print(f"D again: Orca spoke {heard.text!r}")

    # The game.

    def stronger(self, a, b):
        if (a, b) in self.known:
            return True
        if (b, a) in self.known:
            return False
        winner = self.play(a, b)
        if winner is None:
            raise Verdict()
        return winner == a

    def play_game(self):
        """Binary insertion, strongest first, until the verdict comes."""
        order = []
        try:
            for player in LETTERS:
                low, high = 0, len(order)
                while low < high:
                    middle = (low + high) // 2
                    if self.stronger(player, order[middle]):
                        high = middle
                    else:
                        low = middle + 1
                order.insert(low, player)
                if self.matches > MAX_MATCHES:
                    raise Failure(f"no verdict after {self.matches} matches")
            # The order is known: the verdict comes.
            if self.to_row(0 if self.row == 1 else 1):
                raise Failure(f"no verdict once the order {''.join(order)} was known")
        except Verdict:
            pass
        return order

    def check_verdict(self):
        """The box speaks the verdict once; closed, the status line follows."""
        _, ok, _ = self.hear("the verdict box's button", r"OK push button\.?", self.verdict)
        spoken = self.speech.since(self.verdict)
        texts = [u.text for u in spoken[:spoken.index(ok)]]
        said = [t for t in texts if any(re.search(v, t) for v in VERDICTS)]
        if len(said) != 1:
            raise Failure(f"the verdict box spoke {texts}: the verdict {len(said)} times")
        print(f"verdict after {self.matches} matches: Orca spoke {texts + [ok.text]}")
        mark = self.press("Return")
        _, heard, found = self.hear("the status line after the verdict", GAME_LINE, mark)
        if int(found.group(1)) != 1 or int(found.group(2)) != self.matches:
            raise Failure(f"the status line {heard.text!r} after {self.matches} matches")
        print(f"closed: Orca spoke {heard.text!r}")


class Verdict(Exception):
    pass


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    work = tempfile.mkdtemp()
    game = Game(sys.argv[1], work)
    status = 0
    try:
        game.start()
        first = game.play("A", "B")
        game.check_hint()
        game.play("C", "D")
        game.check_count_in_flat_review()
        game.check_known_results(first, "B" if first == "A" else "A")
        order = game.play_game()
        print(f"order found by ear: {' > '.join(order)}")
        game.check_verdict()
        game.quit()
        print(f"match results spoken {min(game.latencies):.2f} to {max(game.latencies):.2f} s "
              f"after the key that played them")
    except Failure as failure:
        print(f"FAIL: {failure}")
        status = 1
    finally:
        game.stop()
    print("What Orca spoke:")
    for utterance in game.speech.since(0):
        print("  " + utterance.text.replace("\n", " / "))
    # ORCA_GAME_KEEP_LOG=FILE keeps Orca's whole debug log there.
    if os.environ.get("ORCA_GAME_KEEP_LOG"):
        shutil.copy(game.speech.path, os.environ["ORCA_GAME_KEEP_LOG"])
    shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
