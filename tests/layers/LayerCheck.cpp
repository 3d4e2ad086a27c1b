/*
 * Checks the layering rules over the .h and .cpp files under ROOT/src and ROOT/sim and returns
 * each broken rule as a line of text. ReadSource reads each file once into a CSourceFile, giving
 * it a layer by its path and noting its quoted includes and whether it includes a Qt header.
 * CheckLayers then makes three passes over these records in path order. The first maps each class
 * name to the lowest layer defining it, the second decides per top-layer stem whether Qt is used,
 * and the last checks includes, Qt headers and named classes file by file.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

struct CSourceFile
{
    fs::path m_path;   // relative to the root
    int m_nLayer = -1; // index in the order; -1 outside every layer
    std::string m_strText;
    std::vector<std::pair<int, std::string>> m_aQuoted; // line, "path" of #include "path"
    bool m_bIncludesQt = false;
};

// Only these two extensions are scanned, so other files under src or sim are neither checked nor
// reported as outside a layer.
bool IsSource(const fs::path& path)
{
    const std::string strExt = path.extension().string();
    return strExt == ".h" || strExt == ".cpp";
}

std::string ReadAll(const fs::path& path)
{
    // A file that cannot be opened yields empty text, so it is scanned as if it had no includes or
    // classes.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text without comments and string literals, so that a class named in a comment or a
// message is not taken for a use of it.
std::string CodeOnly(const std::string& strText)
{
    // Each line comment, block comment (taken lazily up to its first closing mark) or
    // double-quoted literal with escapes becomes one space, so the words on either side stay
    // apart.
    static const std::regex reNoise(R"re(//[^\n]*|/\*[\s\S]*?\*/|"(\\.|[^"\\\n])*")re");
    return std::regex_replace(strText, reNoise, " ");
}

CSourceFile ReadSource(const fs::path& root, const fs::path& path,
                       const std::vector<std::string>& astrLayers)
{
    CSourceFile file;
    file.m_path = fs::relative(path, root);
    file.m_strText = ReadAll(path);
    auto it = file.m_path.begin();
    // Only src/<layer>/<something> gets a layer. For example, src/model/Run.h gets the index of
    // "model", while src/graph/Old.cpp, a plain file named src/model and everything under sim keep
    // -1.
    if (it != file.m_path.end() && *it == "src" && ++it != file.m_path.end())
    {
        auto itLayer = std::find(astrLayers.begin(), astrLayers.end(), it->string());
        if (itLayer != astrLayers.end() && std::next(it) != file.m_path.end())
            file.m_nLayer = int(itLayer - astrLayers.begin());
    }
    // Line numbers start at 1. A line matching the quoted form is not tested for Qt, and any
    // angle-bracket header starting with Q, such as <QWidget>, counts as Qt.
    static const std::regex reQuoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex reQt(R"(^\s*#\s*include\s*<Q)");
    std::istringstream lines(file.m_strText);
    std::string strLine;
    for (int nLine = 1; std::getline(lines, strLine); ++nLine)
    {
        std::smatch match;
        if (std::regex_search(strLine, match, reQuoted))
            file.m_aQuoted.emplace_back(nLine, match[1].str());
        else if (std::regex_search(strLine, reQt))
            file.m_bIncludesQt = true;
    }
    return file;
}

// "view/Graph.h" gives the index of view, while "Units.h" (no slash) and "graph/Old.h" (no such
// layer) both give -1.
int LayerOfInclude(const std::string& strInclude, const std::vector<std::string>& astrLayers)
{
    const std::string strFirst = strInclude.substr(0, strInclude.find('/'));
    if (strFirst.size() == strInclude.size())
        return -1;
    auto it = std::find(astrLayers.begin(), astrLayers.end(), strFirst);
    return it == astrLayers.end() ? -1 : int(it - astrLayers.begin());
}

std::string Where(const CSourceFile& file, int nLine)
{
    return file.m_path.generic_string() + ":" + std::to_string(nLine);
}

} // namespace

std::vector<std::string> CheckLayers(const fs::path& root,
                                     const std::vector<std::string>& astrLayers)
{
    std::vector<std::string> astrFaults;
    std::vector<CSourceFile> aFiles;
    for (const char* pszTop : {"src", "sim"})
        if (fs::is_directory(root / pszTop))
            for (const auto& entry : fs::recursive_directory_iterator(root / pszTop))
                if (entry.is_regular_file() && IsSource(entry.path()))
                    aFiles.push_back(ReadSource(root, entry.path(), astrLayers));
    // Sorting makes the output order fixed, whatever order the directory walk returns.
    std::sort(aFiles.begin(), aFiles.end(),
              [](const CSourceFile& a, const CSourceFile& b) { return a.m_path < b.m_path; });

    const int nTop = int(astrLayers.size()) - 1;
    // The classes each layer defines, and the lowest layer that defines each name.
    std::map<std::string, int> mapLowestDefinition;
    // A name counts only when ':' or '{' follows it (optionally after final), so "class CGraph;"
    // defines nothing. The \n alternative is needed because ^ matches only at the start of the
    // whole text.
    static const std::regex reDefinition(
        R"((?:^|\n)\s*(?:class|struct)\s+([A-Za-z_]\w*)\s*(?:final\s*)?[:{])");
    for (const CSourceFile& file : aFiles)
    {
        if (file.m_nLayer < 0)
            continue;
        const std::string strCode = CodeOnly(file.m_strText);
        for (std::sregex_iterator it(strCode.begin(), strCode.end(), reDefinition), end; it != end;
             ++it)
        {
            // A name defined in several layers keeps the lowest. For example, one defined in both
            // model and view counts as model's, so only files below model are faulted for naming
            // it.
            auto [itName, bNew] = mapLowestDefinition.emplace((*it)[1].str(), file.m_nLayer);
            if (!bNew)
                itName->second = std::min(itName->second, file.m_nLayer);
        }
    }

    // These pointers stay valid because aFiles is not changed after sorting.
    std::map<std::string, const CSourceFile*> mapByPath;
    for (const CSourceFile& file : aFiles)
        mapByPath[file.m_path.generic_string()] = &file;
    // A top-layer file uses Qt when it includes a Qt header or one of the top layer's headers
    // that does (followed to any depth).
    std::map<std::string, bool> mapUsesQt;
    std::function<bool(const CSourceFile&)> fnUsesQt = [&](const CSourceFile& file) {
        const std::string strKey = file.m_path.generic_string();
        if (auto it = mapUsesQt.find(strKey); it != mapUsesQt.end())
            return it->second;
        // A recursive call on the same file finds this provisional entry, so an include cycle
        // stops with the file's direct answer.
        mapUsesQt[strKey] = file.m_bIncludesQt; // cuts include cycles
        bool bUses = file.m_bIncludesQt;
        // Only includes into the top layer that resolve to a scanned src file are followed, and
        // following stops once Qt is found.
        for (const auto& [nLine, strInclude] : file.m_aQuoted)
            if (auto it = mapByPath.find("src/" + strInclude);
                !bUses && LayerOfInclude(strInclude, astrLayers) == nTop && it != mapByPath.end())
                bUses = fnUsesQt(*it->second);
        return mapUsesQt[strKey] = bUses;
    };

    // A program's main.cpp wires what is below it and need not touch Qt itself.
    std::map<std::string, bool> mapStemUsesQt;
    // Header and source of one name share a stem, and |= lets either carry the pair: QtGraph.cpp
    // includes no Qt header itself but passes through QtGraph.h.
    for (const CSourceFile& file : aFiles)
        if (file.m_nLayer == nTop && file.m_path.filename() != "main.cpp")
        {
            fs::path stem = file.m_path;
            stem.replace_extension();
            mapStemUsesQt[stem.generic_string()] |= fnUsesQt(file);
        }
    for (const auto& [strStem, bUses] : mapStemUsesQt)
        if (!bUses)
            astrFaults.push_back(strStem + ": in the " + astrLayers[nTop] +
                                 " layer but uses no Qt");

    static const std::regex reWord(R"([A-Za-z_]\w*)");
    for (const CSourceFile& file : aFiles)
    {
        const bool bSim = *file.m_path.begin() == "sim";
        // A src file in no layer is reported once and skips the other checks, since its layer
        // index means nothing.
        if (!bSim && file.m_nLayer < 0)
        {
            astrFaults.push_back(file.m_path.generic_string() + ": in no layer");
            continue;
        }
        for (const auto& [nLine, strInclude] : file.m_aQuoted)
        {
            const int nTarget = LayerOfInclude(strInclude, astrLayers);
            // Includes without a layer prefix are never faulted, for either sim or src.
            if (bSim && nTarget >= 0)
                astrFaults.push_back(Where(file, nLine) + ": the simulator includes \"" +
                                     strInclude + "\" of the program");
            else if (!bSim && nTarget > file.m_nLayer)
                astrFaults.push_back(Where(file, nLine) + ": " + astrLayers[file.m_nLayer] +
                                     " includes \"" + strInclude + "\" from the higher layer " +
                                     astrLayers[nTarget]);
        }
        if (file.m_bIncludesQt && (bSim || file.m_nLayer != nTop))
            astrFaults.push_back(file.m_path.generic_string() + ": includes Qt outside the " +
                                 astrLayers[nTop] + " layer");
        if (bSim)
            continue;
        std::set<std::string> setNamed;
        const std::string strCode = CodeOnly(file.m_strText);
        // For example, "class CGraph;" in a platform header yields CGraph, defined lowest in view
        // above platform; setNamed reports each such name once per file.
        for (std::sregex_iterator it(strCode.begin(), strCode.end(), reWord), end; it != end; ++it)
            if (auto itClass = mapLowestDefinition.find(it->str());
                itClass != mapLowestDefinition.end() && itClass->second > file.m_nLayer &&
                setNamed.insert(it->str()).second)
                astrFaults.push_back(file.m_path.generic_string() + ": names " + it->str() +
                                     " of the higher layer " + astrLayers[itClass->second]);
    }
    return astrFaults;
}
