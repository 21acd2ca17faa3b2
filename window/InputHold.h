#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <memory>
#include <utility>

class QEvent;
class QWidget;

// The user's input that waits for the program: while holding, input to every
// window but one is held back in the order the window system gave it, and
// release() hands it on one event per turn of the event loop, holding new input
// behind it until all has gone. Events that modality already blocks never reach
// it. A key that matches a shortcut reaches the shortcut instead of a window,
// and is held there; the window system's request to close a window is held as
// input too. A request to close `window` among the held input (that, or its
// `quit` shortcut) outranks the rest: the rest goes and the window closes.
// Invariant: the event filter is installed exactly while holding.
class InputHold : public QObject
{
public:
    InputHold(QWidget &window, const QKeySequence &quit);
    ~InputHold() override;

    // Holds input to every window but `except` (to all, if null) from now on.
    void hold(QWindow *except = nullptr);
    // Holds whatever input the window system has for the program by now.
    void drain();
    // Whether the held input asks to close the window.
    bool asksToClose() const;
    // Drops the held input and stops holding.
    void discard();
    // Hands the held input on; see above. A request to close the window among
    // it closes the window instead.
    void release();
    // Hands nothing on until the next release(): a handler is running.
    void wait();
    // Whether input is held or still being handed on.
    bool holding() const { return m_holding; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool holds(QObject *watched, const QEvent *event) const;
    void handOnNext();
    void stopHolding();

    QWidget &m_window;
    QKeySequence m_quit;
    QPointer<QWindow> m_except;
    bool m_holding = false;
    std::deque<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
    QTimer m_next;
    const QEvent *m_handingOn = nullptr;
};
