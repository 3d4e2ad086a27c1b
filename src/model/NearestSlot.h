#pragma once

#include <span>

// The recorded slot (1 and up, not EMPTY_SLOT) nearest to nSlot, the lower of two as near; -1
// when none is recorded. Slot 0 is the anchor every curve starts at, never a measurement. An
// nSlot outside the table counts from its nearer end.
int NearestFilledSlot(std::span<const double> adSlots, int nSlot);
