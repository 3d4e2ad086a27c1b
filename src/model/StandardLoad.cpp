/*
 * Reads a test file into a table at the standard air density of the file's own units, returning
 * null on success or else a short reason.
 */
#include "model/StandardLoad.h"

#include "model/RunTable.h"
#include "model/TestFileReader.h"

#include <filesystem>
#include <fstream>

const char* ReadTestAtStandardDensity(const std::string& strPath, CRunTable& table)
{
    std::error_code ec;
    if (!std::filesystem::exists(strPath, ec))
        return "not found";
    if (std::filesystem::is_directory(strPath, ec))
        return "cannot be read";
    std::ifstream file(strPath, std::ios::binary);
    if (!file)
        return "cannot be read";
    EReadResult eResult = ReadTestFile(file, table);
    if (eResult == EReadResult::Read && g_dAirDensity != StandardAirDensity(table.m_nUnits))
    {
        // The units are known once the file is read: read it again with their density.
        g_dAirDensity = StandardAirDensity(table.m_nUnits);
        // Clearing the stream's error flags left by the first read lets the rewind and the second
        // read proceed.
        file.clear();
        file.seekg(0);
        eResult = ReadTestFile(file, table);
    }
    // After a second read, its result replaces the first one's.
    if (eResult == EReadResult::NotTestFile)
        return "not a test file";
    return eResult == EReadResult::Read ? nullptr : "cannot be read";
}
