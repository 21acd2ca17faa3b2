#pragma once

#include "Request.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class HeldKeyDrop;
class Puzzle;
class QWidget;
struct Verdict;

// The game's clock and the player's requests around it, for one window.
// A handler that stops at a pause (a match, the solver's display) is resumed by
// a timer; the window paints and takes input meanwhile. What the player asks
// for while a match is played waits, in order, and is handed on one request
// per turn of the event loop once it is over; a close among it goes first and
// the rest is dropped. The verdict box is opened, not run: it is a boundary.
// What waited for it is dropped but a close, which ends the program once the
// box is closed; what is asked while it is up is dropped, but a close, which
// closes the box and ends the program.
// Invariant: the pause timer runs exactly while the puzzle has a pause
// pending, and the box exists exactly in State::Verdict.
class GameFlow : public QObject
{
public:
    struct Hooks
    {
        std::function<void(const Request &)> run; // runs the request's handler
        std::function<void()> mirror; // the controls show the puzzle as it stands
        std::function<void()> boxClosed; // the verdict box has closed: a new puzzle
        std::function<void()> handled; // a handler, with its pause, is over
        std::function<void()> quit; // closes the window for good
    };

    GameFlow(QWidget &window, Puzzle &puzzle, Hooks hooks);
    ~GameFlow() override;

    // Runs `request` now when nothing runs or waits; otherwise as above.
    void ask(const Request &request);
    // Nothing is paused, nothing waits and no verdict box is up.
    bool idle() const;
    // The verdict box while it is up.
    QMessageBox *verdictBox() const { return m_box; }

    // Lets tests shorten every pause to `ms`; std::nullopt restores the real length.
    void setPauseOverride(std::optional<int> ms) { m_pauseOverride = ms; }

private:
    enum class State { Idle, Paused, Verdict };

    void runNow(const Request &request);
    void pauseEnded();
    void handOnNext();
    void openVerdict(const Verdict &verdict);
    void verdictClosed();

    QWidget &m_window;
    Puzzle &m_puzzle;
    Hooks m_hooks;
    State m_state = State::Idle;
    std::deque<Request> m_waiting;
    QTimer m_pause;
    QTimer m_next;
    std::optional<int> m_pauseOverride;
    bool m_closeAsked = false;
    QPointer<QMessageBox> m_box;
    std::unique_ptr<HeldKeyDrop> m_heldKey;
};
