#pragma once

#include "Platform.h"

#include <optional>
#include <random>
#include <string>

class ModelView;
class QWidget;

// The puzzle's window-system effects on Qt, for one window. Every effect that
// lets the window show something first has the view show the model.
// Invariant: the override cursor is pushed at most once by this object and
// popped only when it was pushed.
class QtPlatform : public Platform
{
public:
    QtPlatform(QWidget &window, ModelView &view);
    ~QtPlatform() override;

    void repaintPlayerRow(int row) override;
    // Dispatches pending events except user input, which waits until the
    // running handler has returned.
    void processEvents() override;
    void setBusyCursor(bool busy) override;
    void pause(int ms) override;
    void showMessage(const Verdict &verdict) override;
    void randomize() override;
    int random(int n) override;

    // Lets tests shorten every pause to `ms`; std::nullopt restores the real length.
    void setPauseOverride(std::optional<int> ms) { m_pauseOverride = ms; }

    // Whether a message box has closed since the last call.
    bool takeMessageClosed();

private:
    QWidget &m_window;
    ModelView &m_view;
    std::mt19937 m_rng;
    std::optional<int> m_pauseOverride;
    bool m_busy = false;
    bool m_messageClosed = false;
};
