/*
 * Shows a window's bundled icon from the constructor on, then listens as an event filter for the
 * first paint and queues the theme lookup behind it. A theme without the icon leaves the bundled
 * one in place. The object is a child of its window, so the plain pointer it keeps doesn't outlast
 * the window.
 */
#include "WindowIcon.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMetaObject>
#include <QPixmap>
#include <QSize>
#include <QWidget>

namespace {

QIcon ownIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        // Read as PNG outright: a reader left to find the format first loads
        // every image format plugin there is.
        QImageReader reader(QStringLiteral(":/icons/quillory-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

WindowIcon::WindowIcon(QWidget *window, const QString &name)
    : QObject(window), m_window(window), m_name(name)
{
    window->setWindowIcon(ownIcon());
    window->installEventFilter(this);
}

bool WindowIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint) {
        // Removed at the first paint, so the lookup is queued only once.
        m_window->removeEventFilter(this);
        // Queued rather than called, so it runs from the event loop once this paint has been
        // handled.
        QMetaObject::invokeMethod(this, &WindowIcon::useThemeIcon, Qt::QueuedConnection);
    }
    return false;
}

void WindowIcon::useThemeIcon()
{
    const QIcon themed = QIcon::fromTheme(m_name, QIcon());
    if (!themed.isNull())
        m_window->setWindowIcon(themed);
}
