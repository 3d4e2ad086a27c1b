#include "view/ViewCommands.h"

#include "view/CZRVView.h"

bool CZRVView::OnCmdMsg(int nId)
{
    for (auto fnTable :
         {GraphCommands, RunCommands, FileCommands, DialogCommands, AnalysisCommands,
          TickLogCommands})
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
