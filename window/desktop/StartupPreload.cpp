#include "StartupPreload.h"

#include "ProgramIcon.h"

#include <QThread>

#ifdef QUILLORY_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

StartupPreload::StartupPreload()
{
    // Qt takes the first thread that asks for its thread data (as making any
    // Qt object does) for its main thread, whose event loop the window
    // system's input wakes. The preload makes Qt objects: this thread asks
    // first, however long it takes to make the application object.
    QThread::currentThread();
    m_thread = std::thread([] {
#ifdef QUILLORY_HAVE_FONTCONFIG
        // Reads the configuration once per process; Qt's own call finds it read.
        FcInit();
#endif
        preloadOwnIcon();
    });
}

StartupPreload::~StartupPreload()
{
    wait();
}

void StartupPreload::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
