#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

class QEvent;

// Holds back the user's input to every window but one while it exists, and
// posts it to its windows, in order, when release() is called. Events that
// modality already blocks never reach it.
class InputHold : public QObject
{
public:
    explicit InputHold(QWindow *except);
    ~InputHold() override;

    void release();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWindow> m_except;
    std::vector<std::pair<QPointer<QWindow>, std::unique_ptr<QEvent>>> m_held;
};
