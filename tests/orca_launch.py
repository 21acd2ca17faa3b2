#!/usr/bin/python3
"""Starts the Orca screen reader for a test, as /usr/bin/orca does, with its
speech server left out and without looking for other Orcas.

Usage: orca_launch.py SETTINGS_DIR DEBUG_FILE

/usr/bin/orca refuses to start while any process of the same user is named
"orca", on any display, and names itself so: two tests could not run at once,
and a test would stop a user's own reader from starting. This runs Orca's own
main() under its Python name instead, on the session's accessibility bus,
with the settings of SETTINGS_DIR and its debug log in DEBUG_FILE (written a
line at a time, so that a test can read it as it grows). Speech stays enabled,
so every utterance is built and logged as a "SPEECH OUTPUT:" line, but no
speech server starts: speech-dispatcher hangs where there is no audio device.
Braille and sounds are off, and no two presses of a key count as a double
press (which Orca's review keys read otherwise), however fast a test types.
SIGTERM stops Orca cleanly.
"""
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    settings_dir, debug_file = sys.argv[1:]

    from orca import debug, settings, speech

    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_file, "w", buffering=1, encoding="utf-8")
    speech.init = lambda: None
    settings.doubleClickTimeout = 0.0

    from orca import orca

    manager = orca.getSettingsManager()
    if not manager:
        sys.exit("Orca's settings manager did not start")
    manager.activate(settings_dir, {"enableBraille": False, "enableSound": False})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
