/*
 * Sees the X11 events before Qt handles them and picks out the close requests meant for one
 * window. When another window is modal at that moment the callback runs; in either case the event
 * goes on to Qt untouched. The filter is a child of the watched window and unregisters itself when
 * destroyed with it. Built without XCB, or run on another platform, the watch does nothing.
 */
#include "BlockedClose.h"

#include <QWidget>

#if defined(QUILLORY_HAVE_XCB) && QT_CONFIG(xcb)
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Waits for the server's answer. The 0 has the server create a name it doesn't know yet; a failed
// request gives XCB_ATOM_NONE. The reply is allocated by xcb and freed here.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie
        = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

// The window manager's close is a WM_DELETE_WINDOW message of WM_PROTOCOLS.
class BlockedCloseFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    BlockedCloseFilter(
        QWidget *window, std::function<void()> asked, xcb_atom_t protocols, xcb_atom_t deleteWindow)
        : QObject(window)
        , m_window(window)
        , m_asked(std::move(asked))
        , m_protocols(protocols)
        , m_delete(deleteWindow)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~BlockedCloseFilter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || !m_window)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit only marks an event sent by another client, as a window manager's are: a
        // client message, 33, then arrives as 161, and 161 & 0x7f is 33 again.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *client = static_cast<const xcb_client_message_event_t *>(message);
        if (client->type != m_protocols || client->data.data32[0] != m_delete
            || client->window != static_cast<xcb_window_t>(m_window->winId()))
            return false;
        // With no modal window, or when the watched window is itself the modal one, Qt delivers
        // the close as usual and the callback would be one too many.
        if (QGuiApplication::modalWindow()
            && QGuiApplication::modalWindow() != m_window->windowHandle())
            m_asked();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_asked;
    xcb_atom_t m_protocols;
    xcb_atom_t m_delete;
};

} // namespace

void watchBlockedClose(QWidget *window, std::function<void()> asked)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    new BlockedCloseFilter(window, std::move(asked), atom(connection, "WM_PROTOCOLS"),
        atom(connection, "WM_DELETE_WINDOW"));
}

#else

void watchBlockedClose(QWidget *, std::function<void()>) { }

#endif
