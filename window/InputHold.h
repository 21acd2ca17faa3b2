#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

class QEvent;

// Holds back the user's input to every window but one while it exists, and
// posts it to its receivers, in order, when release() is called. Events that
// modality already blocks never reach it. A key that matches a shortcut of a
// held window reaches the shortcut instead of the window, and is held there.
class InputHold : public QObject
{
public:
    explicit InputHold(QWindow *except);
    ~InputHold() override;

    void release();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool holds(QObject *watched, const QEvent *event) const;

    QPointer<QWindow> m_except;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
};
