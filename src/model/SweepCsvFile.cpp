/*
 * Saves the sweep table as CSV through SaveReplacingSaid. Before a sweep it checks whether the
 * path can be replaced, and it offers a Save As dialog that reports any failure in a message box.
 */
#include "model/SweepCsvFile.h"

#include "model/SafeSave.h"
#include "platform/Platform.h"
#include "platform/UserInterface.h"
#include "model/SweepTable.h"

namespace
{
constexpr const char* CSV_EXT = "csv";
constexpr const char* CSV_NAME = "sweep.csv";
constexpr const char* CSV_FILTER = "CSV Files (*.csv) |*.csv| All Files (*.*) |*.*||";
} // namespace

std::string WriteSweepCsv(const std::string& strPath, const CSweepTable& table)
{
    return SaveReplacingSaid(strPath, SweepCsv(table), "The sweep results were not saved");
}

std::string CheckSweepCsv(const std::string& strPath)
{
    // ProbeReplacing tests the path without writing the table. Saved means it could be replaced,
    // while read-only and failed both stop the sweep, each with its own message.
    switch (ProbeReplacing(strPath))
    {
    case ESaveResult::Saved:
        return {};
    case ESaveResult::ReadOnly:
        return strPath + " is read-only: no sweep was run.";
    case ESaveResult::Failed:
        break;
    }
    return strPath + " cannot be written: no sweep was run.";
}

void SaveSweepCsvAs(const CSweepTable& table)
{
    std::string strPath;
    // Any answer but OK, a cancel for example, returns without saving anything.
    if (g_platform.m_pUi->FileDialog(false, CSV_EXT, CSV_NAME,
                                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CSV_FILTER,
                                     strPath) != IDOK)
        return;
    const std::string strProblem = WriteSweepCsv(strPath, table);
    if (!strProblem.empty())
        AfxMessageBox(strProblem, MB_ICONEXCLAMATION);
}
