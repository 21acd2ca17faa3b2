#pragma once

#include "HeldKeyDrop.h"
#include "InputHold.h"
#include "Platform.h"

#include <memory>
#include <optional>
#include <random>
#include <string>

class ModelView;
class QWidget;

// The puzzle's window-system effects on Qt, for one window. Every effect that
// lets the window show something first has the view show the model.
// Input made while a handler runs waits until it has returned (the window
// calls handlerReturned()), and then goes on in order, unless a request to
// close the window is among it: then the rest goes, and the window closes.
// The verdict box is a boundary: input made before it appeared is set aside,
// and only a request to close the window among it counts, once the box is closed.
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
    // Blocks; input meanwhile waits until the running handler has returned.
    void setBusyCursor(bool busy) override;
    void pause(int ms) override;
    void showMessage(const Verdict &verdict) override;
    void randomize() override;
    int random(int n) override;

    // Lets tests shorten every pause to `ms`; std::nullopt restores the real length.
    void setPauseOverride(std::optional<int> ms) { m_pauseOverride = ms; }

    // Whether a message box has closed since the last call.
    bool takeMessageClosed();
    // Whether input set aside at the last message box asked to close the
    // window; it closes when the running handler returns.
    bool closeAsked() const { return m_closeAsked; }
    // To be called by the window when a handler of its own has returned.
    void handlerReturned();
    // Whether input that waited is still being handed on.
    bool inputWaits() const { return m_input.holding(); }

private:
    QWidget &m_window;
    ModelView &m_view;
    std::mt19937 m_rng;
    std::optional<int> m_pauseOverride;
    bool m_busy = false;
    bool m_messageClosed = false;
    bool m_yielded = false; // the running handler has let the window system run
    bool m_closeAsked = false;
    bool m_boxClosed = false; // the running handler has shown a message that is closed now
    InputHold m_input;
    std::unique_ptr<HeldKeyDrop> m_heldKey;
};
