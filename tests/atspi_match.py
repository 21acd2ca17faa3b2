#!/usr/bin/python3
"""A screen reader during a match of The Quillory, over the AT-SPI bus.

Usage: atspi_match.py PROGRAM

Needs an X display in $DISPLAY and a session bus with the accessibility bus
(atspi_match.sh sets them up). With the keyboard focus in the first player
row, a match played through the cells' actions sends no focus event from
anywhere else (the reader stays where the keyboard is), and a notification
shows that tells the match just logged and the count. Then Press actions on cells are sent
at once, without waiting for replies, while a match is played: the picks wait
and play the next matches in order.
"""
import sys

import pyatspi
from gi.repository import Gio, GLib
from Xlib import X

import atspi_reader
from atspi_reader import LETTERS, check, has_state, pump, wait_for


class Presses:
    """Sends Press actions on their own connection to the accessibility bus,
    without waiting for the replies."""

    def __init__(self, program_bus_name):
        self.program = program_bus_name
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                    None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                    None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def send(self, *accessibles):
        for acc in accessibles:
            self.bus.call(self.program, acc.path, "org.a11y.atspi.Action", "DoAction",
                          GLib.Variant("(i)", (0,)), None, Gio.DBusCallFlags.NONE, -1, None,
                          None, None)
        self.bus.flush_sync(None)


class MatchReader(atspi_reader.Reader):
    def __init__(self, program):
        super().__init__(program)
        self.focus_events = []
        self.notifications = []
        pyatspi.Registry.registerEventListener(
            self.on_match_event, "focus:", "object:state-changed:focused",
            "object:state-changed:showing")

    def on_match_event(self, event):
        try:
            if event.type.startswith("object:state-changed:showing"):
                if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    self.notifications.append(event.source.name)
            elif not event.type.startswith("object:state-changed") or event.detail1:
                self.focus_events.append(f"{event.source.getRoleName()} {event.source.name!r} "
                                         f"in {event.source.parent.name!r}")
        except Exception:  # the source went away meanwhile
            pass

    def cell(self, row, letter):
        return self.players[row].getChildAtIndex(LETTERS.index(letter))

    def check_focus_stays(self):
        win = wait_for("the program's X window", self.x_window)
        win.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.display.sync()
        wait_for("the window to become active", lambda: has_state(self.window, pyatspi.STATE_ACTIVE))
        check(self.players[0].queryComponent().grabFocus(), "the first player row takes no focus")
        pump(0.5)
        self.focus_events.clear()
        self.notifications.clear()
        self.play("A", "B")
        pump(0.5)
        elsewhere = [e for e in self.focus_events if not e.endswith("in 'Player #1'")]
        check(not elsewhere, f"a match moved the reader's focus: {elsewhere}")
        said = f"{self.log_lines()[-1]}. Matches played: 1"
        check(self.notifications == [said],
              f"the notifications during the match were {self.notifications}, not {said!r}")
        print(f"focus: no focus event outside the player row; a notification says {said!r}")

    def check_presses_wait(self):
        presses = Presses(self.cell(0, "A").app.bus_name)
        # C is picked; D starts a match, and E and F come during it.
        presses.send(self.cell(0, "C"), self.cell(1, "D"), self.cell(0, "E"), self.cell(1, "F"))
        wait_for("three matches", lambda: self.count() == "3" and len(self.log_lines()) == 3
                 and not self.selected(self.players[0]) and not self.selected(self.players[1]))
        pump(1)
        played = [set(atspi_reader.MATCH_LINE.match(line).groups()[1:])
                  for line in self.log_lines()]
        check(played == [{"A", "B"}, {"C", "D"}, {"E", "F"}] and self.count() == "3",
              f"presses sent during a match played {played}, counted {self.count()}")
        print("presses during a match: the cells' picks wait and play the next matches in order")


def play(reader):
    reader.attach()
    reader.check_focus_stays()
    reader.check_presses_wait()
    reader.quit()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    return atspi_reader.run(MatchReader(sys.argv[1]), play)


if __name__ == "__main__":
    sys.exit(main())
