#include "InputHold.h"

#include <QCoreApplication>
#include <QEvent>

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
    for (auto &[window, event] : m_held) {
        if (window)
            QCoreApplication::postEvent(window, event.release());
    }
    m_held.clear();
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    // The window system hands input to the top-level window first, which passes
    // it on to its widgets: holding it there keeps press, move and release together.
    if (!isUserInput(event->type()) || !watched->isWindowType() || watched == m_except)
        return false;
    m_held.emplace_back(static_cast<QWindow *>(watched), event->clone());
    return true;
}
