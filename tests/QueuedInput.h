#pragma once

// Input queued as the window system queues it: delivered when the program next
// processes window-system input. Needs Qt's private GUI headers.

#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <optional>
#include <utility>

// Queues a press or release of the left button at `pos` of `widget` as the
// window system would: it is delivered when the program next processes
// window-system input. A timestamp (in ms) lets Qt tell a double click.
inline void queueButton(
    QWidget *widget, QPoint pos, QEvent::Type type, std::optional<ulong> timestamp = {})
{
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    QWindow *window = widget->window()->windowHandle();
    const QPoint local = widget->mapTo(widget->window(), pos);
    // The window system speaks in device pixels.
    const qreal dpr = window->devicePixelRatio();
    const QPointF at = QPointF(local) * dpr;
    const QPointF global = QPointF(window->mapToGlobal(local)) * dpr;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    if (timestamp)
        QWindowSystemInterface::handleMouseEvent<Async>(
            window, *timestamp, at, global, held, Qt::LeftButton, type);
    else
        QWindowSystemInterface::handleMouseEvent<Async>(
            window, at, global, held, Qt::LeftButton, type);
}

inline void queueClick(QWidget *widget, QPoint pos, std::optional<ulong> timestamp = {})
{
    queueButton(widget, pos, QEvent::MouseButtonPress, timestamp);
    queueButton(widget, pos, QEvent::MouseButtonRelease, timestamp);
}

// Queues a key press and release to the window of `widget`, as the window system would.
inline void queueKey(QWidget *widget, const QKeySequence &keys)
{
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    QWindow *window = widget->window()->windowHandle();
    const QKeyCombination key = keys[0];
    QWindowSystemInterface::handleKeyEvent<Async>(
        window, QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QWindowSystemInterface::handleKeyEvent<Async>(
        window, QEvent::KeyRelease, key.key(), key.keyboardModifiers());
}

// Runs a function when a widget receives its close event; lives as long as the widget.
class CloseWatch : public QObject
{
public:
    CloseWatch(QWidget *widget, std::function<void()> onClose)
        : QObject(widget), m_onClose(std::move(onClose))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            m_onClose();
        return false;
    }

private:
    std::function<void()> m_onClose;
};
