#include "InputHold.h"

#include <QCoreApplication>
#include <QEvent>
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

InputHold::InputHold(QWindow *except) : m_except(except)
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void InputHold::release()
{
    QCoreApplication::instance()->removeEventFilter(this);
    for (auto &[receiver, event] : m_held) {
        if (receiver)
            QCoreApplication::postEvent(receiver, event.release());
    }
    m_held.clear();
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    if (!holds(watched, event))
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
    // The window system's key goes to a matching shortcut before any window.
    if (event->type() == QEvent::Shortcut)
        return windowOf(watched) != m_except;
    return false;
}
