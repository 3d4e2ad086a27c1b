/*
 * Starts FcInit on its own thread when constructed; Wait and the destructor join it.
 */
#include "qt/FontConfigWarmup.h"

#include <fontconfig/fontconfig.h>

CFontConfigWarmup::CFontConfigWarmup() : m_thread([] { FcInit(); }) {}

CFontConfigWarmup::~CFontConfigWarmup()
{
    Wait();
}

void CFontConfigWarmup::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
