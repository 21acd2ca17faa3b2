/*
 * Works in two phases told apart by m_dropping. Until drop() the filter sits on the box's window
 * and lets everything through, only keeping the last key pressed in m_key; after drop() it sits on
 * the application and swallows that key's events until a fresh press ends the phase.
 */
#include "HeldKeyDrop.h"

#include <QCoreApplication>
#include <QKeyEvent>

HeldKeyDrop::HeldKeyDrop(QWindow *box) : m_box(box)
{
    if (box)
        box->installEventFilter(this);
}

void HeldKeyDrop::drop()
{
    if (m_box)
        m_box->removeEventFilter(this);
    if (m_key == 0)
        return;
    m_dropping = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldKeyDrop::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    const bool press = event->type() == QEvent::KeyPress;
    if (!m_dropping) {
        // A key held from before the box shows itself by its repeats.
        if (press)
            m_key = key->key();
        else if (!press && !key->isAutoRepeat() && key->key() == m_key)
            m_key = 0;
        return false;
    }
    // The window system hands keys to a top-level window first.
    if (!watched->isWindowType() || key->key() != m_key)
        return false;
    if (!press) {
        m_lastRelease = key->timestamp();
        return true;
    }
    // A release at time 500 followed by a press at 500 is a repeat and is swallowed; a press at
    // 620 is a new one.
    if (key->isAutoRepeat() || key->timestamp() == m_lastRelease)
        return true;
    m_dropping = false;
    QCoreApplication::instance()->removeEventFilter(this);
    return false;
}
