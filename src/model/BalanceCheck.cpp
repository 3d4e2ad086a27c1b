/*
 * Collects one load's readings on the current axis and, once BALANCE_AVERAGE_MS has passed, stores
 * the load with its mean reading.
 */
#include "model/BalanceCheck.h"

#include "link/Commands.h"

void CBalanceCheck::Begin(double dLoad, uint32_t nNow)
{
    m_bCollecting = true;
    m_nStart = nNow;
    m_dLoad = dLoad;
    m_stats = {};
}

bool CBalanceCheck::OnTick(uint32_t nNow, const CReading* pReading)
{
    if (!m_bCollecting)
        return false;
    if (pReading != nullptr)
        m_stats.Add(m_eAxis == EBalanceAxis::Lift ? pReading->m_dLift : pReading->m_dDrag);
    // The unsigned subtraction stays right across a wrap of the clock, and ticks without a reading
    // still end the wait.
    if (nNow - m_nStart < BALANCE_AVERAGE_MS)
        return false;
    m_bCollecting = false;
    if (Readings() > 0)
        m_aaPoints[static_cast<int>(m_eAxis)].push_back({m_dLoad, m_stats.Mean()});
    return true;
}
