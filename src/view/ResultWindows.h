#pragma once

class CZRVView;
struct CSweepTable;

// The windows that show a sweep's results beside the graph, where the desktop has them.
class IResultWindows
{
public:
    virtual ~IResultWindows() = default;
    // Shows the "Sweep Results" window with this table (a copy), or brings it up to date and
    // to the front; it does not wait for the window to close.
    virtual void ShowSweepResults(const CSweepTable& table) = 0;
    // Shows the Plot window of the view's runs, or brings it to the front.
    virtual void ShowPlot(CZRVView& view) = 0;
    // Shows the "Time Plot" window of the view's tick log, or brings it to the front; it
    // follows the log as ticks add to it, for as long as the view lives.
    virtual void ShowTimePlot(const CZRVView& view) = 0;
};

// Null where nothing shows results (the windowless modes).
extern IResultWindows* g_pResultWindows;
