/*
 * Counts the holds alive and keeps actions in arrival order until the count reaches zero, then
 * posts them to their contexts' event loops.
 */
#include "ActionHold.h"

#include <QMetaObject>

int ActionHold::s_holds = 0;
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> ActionHold::s_waiting;

ActionHold::ActionHold()
{
    ++s_holds;
}

ActionHold::~ActionHold()
{
    if (--s_holds > 0)
        return;
    // Posted, not run: they come after the handler that held them returns.
    for (auto &[context, action] : std::exchange(s_waiting, {})) {
        // The posted call passes through runOrWait again, as a new hold may exist by then.
        if (QObject *receiver = context.data())
            QMetaObject::invokeMethod(
                receiver, [receiver, action = std::move(action)] { runOrWait(receiver, action); },
                Qt::QueuedConnection);
    }
}

void ActionHold::runOrWait(QObject *context, std::function<void()> action)
{
    if (s_holds > 0)
        s_waiting.emplace_back(context, std::move(action));
    else
        action();
}
