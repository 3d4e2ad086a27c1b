/*
 * Maps each dialog command ID to its view handler through a static table returned as a span.
 */
#include "base/CommandIds.h"
#include "view/CZRVView.h"
#include "view/ViewCommands.h"

std::span<const CViewCommand> DialogCommands()
{
    static const CViewCommand aCommands[] = {
        {ID_CONFIGURE, &CZRVView::OnConfigure},
        {ID_AXIS, &CZRVView::OnAxis},
        {ID_AIR_DENSITY, &CZRVView::OnAirDensity},
        {ID_COM_PORT, &CZRVView::OnComPort},
    };
    return aCommands;
}
