#include "StringGrid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>

// The grid's input: clicks and moves of the current cell by mouse and keys.

bool StringGrid::moveToCellAt(const QPoint &pos)
{
    const int col = colAt(pos);
    const int row = rowAt(pos);
    if (col < 0 || row < 0)
        return false;
    moveCurrent(col, row);
    return true;
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_clicked = QPoint(-1, -1);
    m_selecting = moveToCellAt(event->position().toPoint());
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: on the cell the first one clicked
    // it is no new click; on another cell (the two presses lay either side of
    // a line) it starts one.
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_clicked.x() >= 0
        && m_clicked == QPoint(colAt(pos), rowAt(pos))) {
        m_clicked = QPoint(-1, -1);
        m_selecting = false;
        return;
    }
    mousePressEvent(event);
}

void StringGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_selecting || !(event->buttons() & Qt::LeftButton)) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    moveToCellAt(event->position().toPoint());
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_selecting) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    moveToCellAt(event->position().toPoint());
    m_selecting = false;
    m_clicked = QPoint(m_col, m_row);
    emit Click();
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Space or Enter clicks the current cell, once per press.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        && modifiers == Qt::NoModifier) {
        showFocusCues();
        if (!event->isAutoRepeat())
            emit Click();
        return;
    }
    int col = m_col;
    int row = m_row;
    switch (key) {
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_Home:
        col = 0;
        break;
    case Qt::Key_End:
        col = ColCount() - 1;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    showFocusCues();
    // With Ctrl the current cell moves on its own, as in a desktop list, so
    // the keyboard can pass over players without picking them.
    if (moveCurrent(col, row) && !(modifiers & Qt::ControlModifier))
        emit Click();
}

void StringGrid::showFocusCues()
{
    // Using the keys shows the focus cues, as moving by Tab does.
    if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        update(CellRect(m_col, m_row));
    }
}

void StringGrid::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    // A reader lands on the current cell: announced after Qt announces the grid.
    QMetaObject::invokeMethod(
        this, [this] { notifyCurrentMoved(); }, Qt::QueuedConnection);
}
