// Start-up of the real window: the program's own start-up once its command
// line has passed, quitting after the window's first paint. Timed against
// startup_bare and startup_label by bench/startup.sh.
#include "FirstPaintQuit.h"
#include "Startup.h"

#include <QWidget>

#include <memory>

int main(int argc, char *argv[])
{
    std::unique_ptr<FirstPaintQuit> quit;
    return runWindow(
        argc, argv, [&](QWidget &form) { quit = std::make_unique<FirstPaintQuit>(&form); });
}
