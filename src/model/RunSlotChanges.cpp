/*
 * Remembers the slot spans of the most recent run revisions in a ring indexed by revision modulo
 * KEPT, and joins them into one span across a stretch of revisions.
 */
#include "model/RunSlotChanges.h"

#include <algorithm>

void CRunSlotChanges::Note(uint32_t nRevision, const CSlotSpan& span)
{
    m_aChanges[nRevision % KEPT] = {true, nRevision, span};
}

std::optional<CSlotSpan> CRunSlotChanges::Between(uint32_t nFrom, uint32_t nTo) const
{
    // Revisions count on past 2^32 by wrapping round.
    const uint32_t nCount = nTo - nFrom;
    if (nCount > KEPT)
        return std::nullopt;
    // When nFrom equals nTo the loop never runs, and this empty span is returned.
    CSlotSpan changed{1, 0};
    for (uint32_t n = 1; n <= nCount; ++n)
    {
        const CChange& change = m_aChanges[(nFrom + n) % KEPT];
        if (!change.m_bNoted || change.m_nRevision != nFrom + n)
            return std::nullopt;
        changed = n == 1 ? change.m_span
                         : CSlotSpan{std::min(changed.m_nLow, change.m_span.m_nLow),
                                     std::max(changed.m_nHigh, change.m_span.m_nHigh)};
    }
    return changed;
}
