/*
 * Sends a command id to its handler. Overlay menu items are tried first, then each subsystem's
 * table in turn, and the first entry whose id matches is called. An id that matches none returns
 * false.
 */
#include "view/ViewCommands.h"

#include "view/CZRVView.h"

bool CZRVView::OnCmdMsg(int nId)
{
    if (OnOverlayItem(nId))
        return true;
    for (auto fnTable :
         {GraphCommands, RunCommands, FileCommands, DialogCommands, AnalysisCommands,
          DataTableCommands, PlotCommands, TickLogCommands})
    {
        for (const CViewCommand& command : fnTable())
        {
            if (command.m_nId == nId)
            {
                (this->*command.m_pfnHandler)();
                return true;
            }
        }
    }
    return false;
}
