/*
 * Registers an exit handler that stops the wind through the application's view, when a view still
 * exists.
 */
#include "app/ExitSafeguard.h"

#include "app/ZRVApp.h"
#include "view/CZRVView.h"

#include <cstdlib>

namespace
{
void OnProcessExit()
{
    if (theApp.m_pView != nullptr)
        theApp.m_pView->StopWindOnLettingGo();
}
} // namespace

void StopWindAtProcessExit()
{
    std::atexit(OnProcessExit);
}
