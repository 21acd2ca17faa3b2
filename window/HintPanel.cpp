/*
 * Swaps a label's text between a stored credit and a hint, with a single-shot timer to bring the
 * credit back.
 */
#include "HintPanel.h"

HintPanel::HintPanel(const QString &credit, QWidget *parent)
    : QLabel(credit, parent), m_credit(credit)
{
    setObjectName(QStringLiteral("CreditPanel"));
    setAlignment(Qt::AlignCenter);
    setToolTip(tr("H shows a hint here"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(HintMs);
    connect(&m_timer, &QTimer::timeout, this, &HintPanel::clearHint);
}

void HintPanel::showHint(const QString &hint)
{
    setText(hint);
    // Starting again restarts the time, so a second hint stays its full span.
    m_timer.start();
}

void HintPanel::clearHint()
{
    m_timer.stop();
    setText(m_credit);
}
