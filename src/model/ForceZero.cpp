/*
 * Averages raw lift and drag over ZERO_AVERAGE_MS after Begin, fed by OnTick. When the time is up
 * it either holds the means as offsets that Apply subtracts, or, for a check, only keeps the
 * statistics.
 */
#include "model/ForceZero.h"

#include "link/Commands.h"

void CForceZero::Begin(uint32_t nNow, bool bCheck)
{
    m_bCollecting = true;
    m_bCheck = bCheck;
    m_nStart = nNow;
    m_stats = {};
}

bool CForceZero::OnTick(uint32_t nNow, const CReading* pReading)
{
    if (!m_bCollecting)
        return false;
    if (pReading != nullptr)
    {
        m_stats.m_lift.Add(pReading->m_dLift);
        m_stats.m_drag.Add(pReading->m_dDrag);
    }
    // Unsigned subtraction keeps the elapsed time right even when nNow has wrapped past zero.
    if (nNow - m_nStart < ZERO_AVERAGE_MS)
        return false;
    m_bCollecting = false;
    if (m_bCheck)
        m_checkStats = m_stats;
    else if (Readings() > 0)
    {
        m_bHeld = true;
        m_heldStats = m_stats;
        m_dLift = m_stats.m_lift.Mean();
        m_dDrag = m_stats.m_drag.Mean();
    }
    return true;
}

void CForceZero::Apply(CReading& reading) const
{
    reading.m_dLift -= m_dLift;
    reading.m_dDrag -= m_dDrag;
}
