#pragma once

#include <thread>

// Work of the window's start-up that needs no application object, done on a
// thread of its own while the application connects to the display: reading
// fontconfig's configuration (the largest part of showing the first text)
// and decoding the program's own icon. Construct it on the main thread before
// the application object and wait() before the window.
class StartupPreload
{
public:
    StartupPreload();
    ~StartupPreload();
    StartupPreload(const StartupPreload &) = delete;
    StartupPreload &operator=(const StartupPreload &) = delete;

    // Returns once the work is done, so that no two threads do it: Qt's font
    // database then finds the configuration read.
    void wait();

private:
    std::thread m_thread;
};
