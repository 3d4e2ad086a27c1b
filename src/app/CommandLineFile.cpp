/*
 * Opens the first file named on the command line, once the application's view exists.
 */
#include "app/CommandLine.h"

#include "app/ZRVApp.h"
#include "view/CZRVView.h"

void CCommandLine::OpenTestFile() const
{
    if (!m_parsed.m_astrPositional.empty() && theApp.m_pView != nullptr)
        theApp.m_pView->OpenTestFile(m_parsed.m_astrPositional.front());
}
