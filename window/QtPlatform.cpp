#include "QtPlatform.h"

#include "ActionHold.h"
#include "DestroyWatch.h"
#include "FixedSize.h"
#include "GameShortcuts.h"
#include "ModelView.h"
#include "PuzzleTexts.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>
#include <QThread>
#include <QWidget>

#include <chrono>
#include <utility>

namespace {

unsigned clockSeed()
{
    return static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

QtPlatform::QtPlatform(QWidget &window, ModelView &view)
    : m_window(window), m_view(view), m_rng(clockSeed()), m_input(window, quitKey())
{ }

QtPlatform::~QtPlatform()
{
    setBusyCursor(false);
}

void QtPlatform::repaintPlayerRow(int row)
{
    m_view.showModel();
    m_view.playerRow(row)->repaint();
}

void QtPlatform::processEvents()
{
    m_yielded = true;
    m_input.wait();
    m_view.showModel();
    // Input waits until the handler is done; so do a screen reader's actions.
    const ActionHold hold;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::setBusyCursor(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

void QtPlatform::pause(int ms)
{
    m_yielded = true;
    m_input.wait();
    QThread::msleep(static_cast<unsigned long>(m_pauseOverride.value_or(ms)));
}

void QtPlatform::showMessage(const Verdict &verdict)
{
    m_view.showModel();
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
        PuzzleTexts::verdict(verdict), QMessageBox::Ok, &m_window);
    box.setTextFormat(Qt::PlainText);
    // Enter and Escape both close it.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // Minimized, it would take the blocked window along; it has a fixed size.
    box.setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    closeWhenDestroyed(&box);
    keepFixedSize(&box);
    m_yielded = true;
    // Input made before the box appeared, and not handled yet, was aimed at a
    // puzzle that is over: only a request to close the window counts.
    m_input.hold();
    m_input.drain();
    m_closeAsked = m_input.asksToClose();
    m_input.discard();
    // Input that reaches the window once the box has closed, but before the
    // handler that showed it returns and the new puzzle is drawn, acts on
    // nothing but a request to close; the repeats of a key held down on the
    // box act on nothing either.
    m_input.hold(box.windowHandle());
    m_heldKey = std::make_unique<HeldKeyDrop>(box.windowHandle());
    box.exec();
    m_heldKey->drop();
    m_input.hold();
    // The focus goes back to where it was, for the keyboard to carry on, even
    // where no window manager hands it back.
    if (!m_closeAsked)
        m_window.activateWindow();
    m_messageClosed = true;
    m_boxClosed = true;
}

void QtPlatform::randomize()
{
    m_rng.seed(clockSeed());
}

int QtPlatform::random(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(m_rng);
}

bool QtPlatform::takeMessageClosed()
{
    return std::exchange(m_messageClosed, false);
}

void QtPlatform::handlerReturned()
{
    if (std::exchange(m_yielded, false)) {
        m_input.hold();
        m_input.drain();
    }
    if (std::exchange(m_boxClosed, false)) {
        m_closeAsked = m_closeAsked || m_input.asksToClose();
        m_input.discard();
    }
    if (std::exchange(m_closeAsked, false)) {
        m_input.discard();
        m_window.close();
        return;
    }
    m_input.release();
}
