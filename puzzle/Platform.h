#pragma once

// What the puzzle needs from the window system in the middle of a handler.
// The window implements it; tests use a recording fake. Nothing here waits:
// a pause belongs to the window's clock (Puzzle::pendingPause()).
class Platform
{
public:
    virtual ~Platform() = default;

    // Repaint player row 1 or 2 at once, before returning.
    virtual void repaintPlayerRow(int row) = 0;
    // Paint the whole window as the puzzle stands now, before returning.
    virtual void repaint() = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // Seed the generator from the clock.
    virtual void randomize() = 0;
    // A uniform integer from 0 to n - 1.
    virtual int random(int n) = 0;
};
