#pragma once

class QWidget;

// Keeps a top-level window of fixed size at its size where the window system
// cannot be told that it is fixed. On Wayland a maximized or full-screen state
// must fill the size the compositor gives, or the compositor ends the program;
// Qt 6.4 keeps a fixed-size window at its size all the same, and its own title
// bar offers to maximize any window. There the window takes any size it is
// given, asks at once to be a normal window again, and then returns to its own
// size. Elsewhere (X11, where the window manager is told) it does nothing.
// Call it once `window` has its size.
void keepFixedSize(QWidget *window);
