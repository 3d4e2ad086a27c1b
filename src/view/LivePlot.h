#pragma once

#include "model/PlotSeriesSlots.h"
#include "view/PlotDrawing.h"

#include <cstdint>
#include <optional>
#include <vector>

class CZRVView;

// The Plot window's picture kept from tick to tick. After samples only the run's slots they
// changed are taken again; other axes, units or air, an overlay set, added, removed, shown or
// hidden, a new colour, or a change of the run no sample made (a clear, a file read) take
// every run again. Either way the picture is the one the view's PlotPicture makes now.
class CLivePlot
{
public:
    // The picture of the view's runs against these axes as they are now.
    const CPlotPicture& Update(const CZRVView& view, const CPlotAxes& axes);

private:
    // A run as the picture took it: its name, colour and slots.
    struct CRunKey
    {
        std::string m_strName;
        COLORREF m_cr;
        const double* m_apdSeries[4];
        size_t m_nSlots;
        bool operator==(const CRunKey&) const = default;
    };
    // What the picture was made from, but the run's slots.
    struct CInputs
    {
        CPlotAxes m_axes;
        CAirConditions m_air;
        uint32_t m_nOverlayRevision;
        std::vector<CRunKey> m_aRuns;
        bool operator==(const CInputs&) const = default;
    };

    std::optional<CInputs> m_inputs;
    uint32_t m_nRunRevision = 0;
    CPlotPicture m_picture;
    std::vector<CPlotSeriesSlots> m_aSlots; // one per line
};
