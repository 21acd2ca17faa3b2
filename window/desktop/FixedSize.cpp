#include "FixedSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace {

constexpr Qt::WindowStates Filling = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches one window: it holds the window's own size, and the window has no
// size limits once it has been shown.
class FixedSizeKeeper : public QObject
{
public:
    explicit FixedSizeKeeper(QWidget *window)
        : QObject(window), m_window(window), m_size(window->size())
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // After the window's own show, which may fix its size again.
            later([this] {
                m_size = m_window->size();
                unfix();
            });
            break;
        case QEvent::LayoutRequest:
            // A message box fixes its size again whenever it lays itself out.
            if (m_window->isVisible())
                later([this] { unfix(); });
            break;
        case QEvent::WindowStateChange:
            if (m_window->windowState() & Filling)
                later([this] { m_window->setWindowState(m_window->windowState() & ~Filling); });
            break;
        case QEvent::Resize:
            if (!(m_window->windowState() & Filling) && m_window->size() != m_size)
                later([this] {
                    if (!(m_window->windowState() & Filling))
                        m_window->resize(m_size);
                });
            break;
        default:
            break;
        }
        return false;
    }

private:
    void unfix()
    {
        if (m_window->minimumSize() != QSize(0, 0))
            m_window->setMinimumSize(0, 0);
        if (m_window->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
            m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    template<typename F> void later(F f)
    {
        QMetaObject::invokeMethod(
            this,
            [window = m_window, f] {
                if (window)
                    f();
            },
            Qt::QueuedConnection);
    }

    QPointer<QWidget> m_window;
    QSize m_size;
};

} // namespace

void keepFixedSize(QWidget *window)
{
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        new FixedSizeKeeper(window);
}
