// The chart's keys, focus and tooltips: Left and Right (Home, End) move the
// current column, which a screen reader hears as the focused item.
#include "RecordsChart.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include <algorithm>

void RecordsChart::setCurrentColumn(int column)
{
    // The inner max keeps the upper bound at 0 for an empty chart, as std::clamp needs bounds in
    // order. With 12 columns, Right on column 11 asks for 12, gets 11 and returns below without a
    // repaint or an event.
    column = std::clamp(column, 0, std::max(0, int(m_columns.size()) - 1));
    if (column == m_current)
        return;
    m_current = column;
    update();
    // Comes after m_current is set, because the event and the list's focusChild() both read it.
    announceCurrent();
}

void RecordsChart::announceCurrent()
{
    // Without the focus an event would tell a reader that the focus had moved here.
    if (!hasFocus() || m_columns.empty())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_current);
    QAccessible::updateAccessibility(&focus);
}

void RecordsChart::keyPressEvent(QKeyEvent *event)
{
    const int last = std::max(0, int(m_columns.size()) - 1);
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentColumn(m_current - 1);
        break;
    case Qt::Key_Right:
        setCurrentColumn(m_current + 1);
        break;
    case Qt::Key_Home:
        setCurrentColumn(0);
        break;
    case Qt::Key_End:
        setCurrentColumn(last);
        break;
    default:
        // The base class ignores other keys, so they go on to the parent, such as Escape to a
        // dialog.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void RecordsChart::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
    // Gaining the focus changes no column, so setCurrentColumn() would not report it.
    announceCurrent();
}

void RecordsChart::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

bool RecordsChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent *>(event)->pos();
        for (int i = 0; i < int(m_columns.size()); ++i) {
            if (columnRect(i).contains(at)) {
                QToolTip::showText(
                    static_cast<QHelpEvent *>(event)->globalPos(), columnText(i), this);
                return true;
            }
        }
        // Between columns, a tip left from the last one must go.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The sizes come from the font, so the layout has to ask for the hints again; the event still
    // reaches the base class.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    return QWidget::event(event);
}
