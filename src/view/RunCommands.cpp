/*
 * Lists the run menu's command identifiers with the view handler each dispatches to, in a table
 * that is built once and returned as a span.
 */
#include "base/CommandIds.h"
#include "view/CZRVView.h"
#include "view/ViewCommands.h"

std::span<const CViewCommand> RunCommands()
{
    // The function-local static is built on the first call and lives for the whole program, so the
    // returned span stays valid.
    static const CViewCommand aCommands[] = {
        {ID_SET_WIND_SPEED, &CZRVView::OnSetWindSpeed}, {ID_WIND_UP_1, &CZRVView::OnWindUp1},
        {ID_WIND_UP_5, &CZRVView::OnWindUp5},           {ID_WIND_DOWN_5, &CZRVView::OnWindDown5},
        {ID_WIND_DOWN_1, &CZRVView::OnWindDown1},       {ID_STOP_WIND, &CZRVView::OnStopWind},
        {ID_ZERO_FORCES, &CZRVView::OnZeroForces},      {ID_SWEEP, &CZRVView::OnSweep},
        {ID_SWEEP_RESULTS, &CZRVView::OnSweepResults},  {ID_SWEEP_ESCAPE, &CZRVView::OnEscape},
        {ID_CHECK_BALANCE, &CZRVView::OnCheckBalance},
    };
    return aCommands;
}
