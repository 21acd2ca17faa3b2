#include "StartupPreload.h"

#include "ProgramIcon.h"

#ifdef QUILLORY_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

StartupPreload::StartupPreload()
    : m_thread([] {
#ifdef QUILLORY_HAVE_FONTCONFIG
        // Reads the configuration once per process; Qt's own call finds it read.
        FcInit();
#endif
        preloadOwnIcon();
    })
{ }

StartupPreload::~StartupPreload()
{
    wait();
}

void StartupPreload::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
