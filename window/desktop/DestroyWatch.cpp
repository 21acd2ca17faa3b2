#include "DestroyWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if defined(QUILLORY_HAVE_XCB) && QT_CONFIG(xcb)
#define QUILLORY_ASKS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {

// Whether the window system no longer has the window.
bool windowGone(const QWindow *window)
{
#ifdef QUILLORY_ASKS_XCB
    // Other platforms may offer the same interface with no connection behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const auto cookie
        = xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window->winId()));
    xcb_generic_error_t *error = nullptr;
    std::free(xcb_get_window_attributes_reply(connection, cookie, &error));
    const bool gone = error && error->error_code == XCB_WINDOW;
    std::free(error);
    return gone;
#else
    Q_UNUSED(window);
    return false;
#endif
}

// A destroyed window is first hidden from the screen; the window system says
// so as an expose event, as it does when the window is minimised or on another
// desktop. Only then is it worth asking whether the window is still there.
class DestroyWatch : public QObject
{
public:
    explicit DestroyWatch(QWidget *widget) : QObject(widget), m_widget(widget)
    {
        widget->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && !window->isExposed()) {
            QTimer::singleShot(0, this, [this, window = QPointer<QWindow>(window)] {
                if (m_widget && window && m_widget->isVisible() && windowGone(window))
                    m_widget->close();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

} // namespace

void closeWhenDestroyed(QWidget *widget)
{
    // Gives the widget its window, and only it: Qt would give one to each
    // other child of a dialog's parent as well, which on Wayland is a surface
    // of its own whose paint never shows.
    const bool siblings = QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    widget->winId();
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, siblings);
    new DestroyWatch(widget);
}
