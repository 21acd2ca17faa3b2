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
#include <utility>

// Queues a left click at `pos` of `widget` as the window system would: it is
// delivered when the program next processes window-system input.
inline void queueClick(QWidget *widget, QPoint pos)
{
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    QWindow *window = widget->window()->windowHandle();
    const QPoint local = widget->mapTo(widget->window(), pos);
    // The window system speaks in device pixels.
    const qreal dpr = window->devicePixelRatio();
    const QPointF at = QPointF(local) * dpr;
    const QPointF global = QPointF(window->mapToGlobal(local)) * dpr;
    QWindowSystemInterface::handleMouseEvent<Async>(
        window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Async>(
        window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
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
