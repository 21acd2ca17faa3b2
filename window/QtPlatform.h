#pragma once

#include "Platform.h"

#include <optional>
#include <random>
#include <string>

class TForm1;

// The puzzle's window-system effects on Qt. Every effect that lets the window
// show something first mirrors the puzzle into the form's controls.
// Invariant: the override cursor is pushed at most once by this object and
// popped only when it was pushed.
class QtPlatform : public Platform
{
public:
    explicit QtPlatform(TForm1 &form);
    ~QtPlatform() override;

    void repaintPlayerRow(int row) override;
    // Dispatches pending events except user input, which waits until the
    // running handler has returned.
    void processEvents() override;
    void setBusyCursor(bool busy) override;
    void pause(int ms) override;
    void showMessage(const std::string &text) override;
    void randomize() override;
    int random(int n) override;

    // Lets tests shorten every pause to `ms`; std::nullopt restores the real length.
    void setPauseOverride(std::optional<int> ms) { m_pauseOverride = ms; }

    // Set when a message box has closed, so the window counts as activated
    // again; reading it clears it.
    bool takeActivateAgain();

private:
    TForm1 &m_form;
    std::mt19937 m_rng;
    std::optional<int> m_pauseOverride;
    bool m_busy = false;
    bool m_activateAgain = false;
};
