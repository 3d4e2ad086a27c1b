// The closing step of every tick: the row of what the tick's observers did goes into the log.
#include "view/CZRVView.h"

#include "link/CommLink.h"

void CZRVView::LogTick(uint32_t dwNow)
{
    // A tick after communications were given up read nothing and commanded nothing.
    if (theCommLink.m_bAlive != 0)
    {
        m_tickRow.m_fTargetMph = static_cast<float>(m_dTargetSpeed);
        m_tickRow.m_fRampMph = static_cast<float>(m_dRampSpeed);
        m_tickRow.m_nStatus = theCommLink.m_nStatus;
        m_tickLog.Append(dwNow, m_tickRow);
    }
    m_tickRow = CTickRow();
}
