/*
 * Answers a headless interface's requests: each message becomes one line on the stream and gets
 * the cautious answer, and dialogs are cancelled. The view window hands out drawing contexts that
 * draw nowhere and only records which timers are set.
 */
#include "app/HeadlessUi.h"

#include "base/ProgramLine.h"
#include "platform/NullDC.h"

#include <algorithm>

int CHeadlessUserInterface::MessageBox(const std::string& strText, unsigned nType)
{
    // One line: the message's own line breaks become blanks.
    std::string strLine = strText;
    std::replace(strLine.begin(), strLine.end(), '\r', ' ');
    std::replace(strLine.begin(), strLine.end(), '\n', ' ');
    std::fprintf(m_pStream, "%s\n", ProgramLine(strLine).c_str());
    // Flushed at once, so the line is out before the program acts on the answer.
    std::fflush(m_pStream);
    switch (nType & MB_TYPEMASK)
    {
    case MB_YESNO:
        return IDNO;
    case MB_OKCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

int CHeadlessUserInterface::RunModal(CDialog&)
{
    return IDCANCEL;
}

int CHeadlessUserInterface::FileDialog(bool, const std::string&, const std::string&, unsigned,
                                       const std::string&, std::string&, int*)
{
    return IDCANCEL;
}

std::unique_ptr<CDC> CHeadlessViewWindow::GetClientDC()
{
    return std::make_unique<CNullDC>(WIDTH, HEIGHT);
}

int CHeadlessViewWindow::SetTimer(int nId, int)
{
    m_setRunning.insert(nId);
    // The id serves as the timer's handle, and the interval is not used because the caller does
    // the ticking.
    return nId;
}
