#include "InputHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QShortcutEvent>
#include <QWidget>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// The top-level window an object belongs to: itself, or that of its nearest
// widget or window.
QWindow *windowOf(QObject *object)
{
    for (; object; object = object->parent()) {
        if (object->isWidgetType())
            return static_cast<QWidget *>(object)->window()->windowHandle();
        if (object->isWindowType())
            return static_cast<QWindow *>(object);
    }
    return nullptr;
}

} // namespace

InputHold::InputHold(QWidget &window, const QKeySequence &quit) : m_window(window), m_quit(quit)
{
    m_next.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, &InputHold::handOnNext);
}

InputHold::~InputHold()
{
    stopHolding();
}

void InputHold::hold(QWindow *except)
{
    m_except = except;
    if (!m_holding)
        QCoreApplication::instance()->installEventFilter(this);
    m_holding = true;
}

void InputHold::drain()
{
    m_next.stop();
    // Syncing with the window system delivers all it has sent so far.
    QGuiApplication::sync();
}

bool InputHold::asksToClose() const
{
    for (const auto &[receiver, event] : m_held) {
        if (event->type() == QEvent::Close && receiver == m_window.windowHandle())
            return true;
        if (event->type() == QEvent::Shortcut
            && static_cast<const QShortcutEvent *>(event.get())->key() == m_quit)
            return true;
    }
    return false;
}

void InputHold::discard()
{
    m_next.stop();
    m_held.clear();
    stopHolding();
}

void InputHold::release()
{
    if (asksToClose()) {
        discard();
        m_window.close();
    } else if (m_held.empty()) {
        stopHolding();
    } else {
        m_next.start(0);
    }
}

void InputHold::wait()
{
    m_next.stop();
}

void InputHold::handOnNext()
{
    if (m_held.empty())
        return;
    auto [receiver, event] = std::move(m_held.front());
    m_held.pop_front();
    if (receiver) {
        m_handingOn = event.get();
        QCoreApplication::sendEvent(receiver, event.get());
        m_handingOn = nullptr;
    }
    // The event may have run a handler, which released what it held in turn.
    if (!m_next.isActive() && m_holding)
        release();
}

void InputHold::stopHolding()
{
    if (m_holding)
        QCoreApplication::instance()->removeEventFilter(this);
    m_holding = false;
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    if (event == m_handingOn || !holds(watched, event))
        return false;
    m_held.emplace_back(watched, event->clone());
    return true;
}

bool InputHold::holds(QObject *watched, const QEvent *event) const
{
    // The window system hands input to the top-level window first, which passes
    // it on to its widgets: holding it there keeps press, move and release together.
    if (isUserInput(event->type()))
        return watched->isWindowType() && watched != m_except;
    // The program's own close of a window is no request.
    if (event->type() == QEvent::Close)
        return watched->isWindowType() && watched != m_except && event->spontaneous();
    // The window system's key goes to a matching shortcut before any window.
    if (event->type() == QEvent::Shortcut)
        return windowOf(watched) != m_except;
    return false;
}
