#pragma once

struct Verdict;

// What the puzzle needs from the window system in the middle of a handler.
// The window implements it; tests use a recording fake.
class Platform
{
public:
    virtual ~Platform() = default;

    // Repaint player row 1 or 2 at once, before returning.
    virtual void repaintPlayerRow(int row) = 0;
    // Let pending events (painting at least) run, then return.
    virtual void processEvents() = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // Block for `ms` milliseconds.
    virtual void pause(int ms) = 0;
    // The verdict in a modal message box with one OK button. Returns when closed.
    virtual void showMessage(const Verdict &verdict) = 0;
    // Seed the generator from the clock.
    virtual void randomize() = 0;
    // A uniform integer from 0 to n - 1.
    virtual int random(int n) = 0;
};
