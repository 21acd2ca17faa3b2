/*
 * Passes repaints to the window and its view, keeps the wait cursor in step with m_busy, and draws
 * random numbers from a generator seeded by the clock.
 */
#include "QtPlatform.h"

#include "ModelView.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <chrono>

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

void QtPlatform::repaint()
{
    m_view.showModel();
    m_window.repaint();
}

void QtPlatform::setBusyCursor(bool busy)
{
    // Override cursors stack up, so a repeated call must not push a second one that a single
    // restore would leave behind.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

void QtPlatform::randomize()
{
    m_rng.seed(clockSeed());
}

int QtPlatform::random(int n)
{
    // Both bounds are included: n of 6 gives 0 to 5. n must be at least 1.
    return std::uniform_int_distribution<int>(0, n - 1)(m_rng);
}
