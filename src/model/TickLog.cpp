#include "model/TickLog.h"

static_assert(sizeof(CTickRow) == 64, "a tick row stays compact: two hours fit in 3 MB");

void CTickLog::Clear()
{
    m_apBlocks.clear();
    m_nSize = 0;
    m_bStarted = false;
    ++m_nGeneration;
}

void CTickLog::Push(const CTickRow& row)
{
    if (m_nSize == m_apBlocks.size() * BLOCK_ROWS)
        m_apBlocks.push_back(std::make_unique_for_overwrite<CTickRow[]>(BLOCK_ROWS));
    m_apBlocks[m_nSize / BLOCK_ROWS][m_nSize % BLOCK_ROWS] = row;
    ++m_nSize;
}

void CTickLog::Append(uint32_t nNow, const CTickRow& row)
{
    if (!m_bStarted)
    {
        // After a restore the new rows follow the last kept one; the time between the two
        // programs is not known.
        m_nStart = m_nSize == 0 ? nNow : nNow - (*this)[m_nSize - 1].m_nMs - 1;
        m_bStarted = true;
    }
    CTickRow timed = row;
    // Unsigned difference: the tick counter's wrap does no harm.
    timed.m_nMs = nNow - m_nStart;
    Push(timed);
}

void CTickLog::Restore(std::span<const CTickRow> aRows)
{
    Clear();
    for (const CTickRow& row : aRows)
        Push(row);
}

std::vector<CTickRow> CTickLog::Rows(size_t i, size_t n) const
{
    std::vector<CTickRow> aRows;
    aRows.reserve(n);
    for (size_t k = i; k < i + n && k < m_nSize; ++k)
        aRows.push_back((*this)[k]);
    return aRows;
}
