#include "QtPlatform.h"

#include "ActionHold.h"
#include "InputHold.h"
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
    : m_window(window), m_view(view), m_rng(clockSeed())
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
    QThread::msleep(static_cast<unsigned long>(m_pauseOverride.value_or(ms)));
}

void QtPlatform::showMessage(const Verdict &verdict)
{
    m_view.showModel();
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
        PuzzleTexts::verdict(verdict), QMessageBox::Ok, &m_window);
    box.setTextFormat(Qt::PlainText);
    // A screen reader announces an alert by its name (the title) and description.
    box.setAccessibleDescription(box.text());
    // Enter and Escape both close it.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // Minimized, it would take the blocked window along; it has a fixed size.
    box.setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.winId(); // gives the box its window before it runs
    // Input that reaches the window once the box has closed, but before exec()
    // returns, would act on the finished board: it waits until the handler that
    // showed the box has returned.
    InputHold hold(box.windowHandle());
    box.exec();
    hold.release();
    // The focus goes back to where it was, for the keyboard to carry on, even
    // where no window manager hands it back.
    m_window.activateWindow();
    m_messageClosed = true;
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
