#pragma once

#include <functional>

class QWidget;

// The window's start-up once the command line has passed: the work started
// ahead on a thread of its own, the application, the translations, the names
// the desktop goes by, then the window, run until it closes. `beforeShow` sees
// the window just before it is first shown. Returns the status to exit with.
int runWindow(int &argc, char **argv, const std::function<void(QWidget &)> &beforeShow = {});
