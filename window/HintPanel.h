#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

// The status bar's one panel: the credit text, or for a while a hint instead.
// A screen reader hears the change, as the panel's text is its name.
class HintPanel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int HintMs = 10000;

    HintPanel(const QString &credit, QWidget *parent);

    // Shows `hint` for HintMs, then the credit again.
    void showHint(const QString &hint);
    void clearHint();
    bool showsHint() const { return m_timer.isActive(); }

private:
    QString m_credit;
    QTimer m_timer;
};
