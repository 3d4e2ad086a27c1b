#pragma once

#include "model/RunTable.h"

#include <array>
#include <cstdint>
#include <optional>

// Which slots of the run the last few samples changed, each under the run's revision after it,
// for whatever follows the run slot by slot. A revision never noted here (a clear, a file read,
// the run moved to the overlay) may have changed any slot.
class CRunSlotChanges
{
public:
    // The sample that made the run's revision nRevision changed the slots of span.
    void Note(uint32_t nRevision, const CSlotSpan& span);
    // The slots changed from revision nFrom to revision nTo: an empty span (m_nLow > m_nHigh)
    // when they are the same; none when a change between them was not noted or is forgotten.
    std::optional<CSlotSpan> Between(uint32_t nFrom, uint32_t nTo) const;

private:
    struct CChange
    {
        bool m_bNoted = false;
        uint32_t m_nRevision = 0;
        CSlotSpan m_span;
    };
    // A follower behind by more samples than this takes the whole run again.
    static constexpr size_t KEPT = 16;
    std::array<CChange, KEPT> m_aChanges{}; // by revision modulo KEPT
};
