/*
 * Maps the Time Plot command to its view handler, which opens the time plot when result windows
 * exist.
 */
#include "view/CZRVView.h"

#include "base/CommandIds.h"
#include "view/ResultWindows.h"
#include "view/ViewCommands.h"

namespace
{
constexpr CViewCommand TICK_LOG_COMMANDS[] = {
    {ID_VIEW_TIME_PLOT, &CZRVView::OnViewTimePlot},
};
} // namespace

std::span<const CViewCommand> TickLogCommands()
{
    return TICK_LOG_COMMANDS;
}

void CZRVView::OnViewTimePlot()
{
    if (g_pResultWindows != nullptr)
        g_pResultWindows->ShowTimePlot(*this);
}
