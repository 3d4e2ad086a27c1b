/*
 * Binds the Clear Graph command to the view's OnClearGraph handler.
 */
#include "base/CommandIds.h"
#include "view/CZRVView.h"
#include "view/ViewCommands.h"

std::span<const CViewCommand> GraphCommands()
{
    static const CViewCommand aCommands[] = {
        {ID_CLEAR_GRAPH, &CZRVView::OnClearGraph},
    };
    return aCommands;
}
