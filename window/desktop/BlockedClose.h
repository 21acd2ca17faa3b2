#pragma once

#include <functional>

class QWidget;

// Calls `asked` when the window system asks to close `window` while a modal
// box blocks it, a request Qt itself drops then. Lives as long as `window`.
// On X11 only; elsewhere it never calls.
void watchBlockedClose(QWidget *window, std::function<void()> asked);
