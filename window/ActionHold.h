#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

// Actions that arrive from outside the window system's input, such as a
// screen reader's Press on a cell or a button, while a hold exists: they wait,
// in order, and are posted once the last hold ends, as the input of clicks and
// keys waits while a match is played. Holds nest; an action whose context is
// gone by then is dropped.
class ActionHold
{
public:
    ActionHold();
    ~ActionHold();
    ActionHold(const ActionHold &) = delete;
    ActionHold &operator=(const ActionHold &) = delete;

    // Runs action at once when nothing holds, or keeps it until the holds end.
    static void runOrWait(QObject *context, std::function<void()> action);

private:
    static int s_holds;
    static std::vector<std::pair<QPointer<QObject>, std::function<void()>>> s_waiting;
};
