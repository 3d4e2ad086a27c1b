/*
 * Splits the arguments into options and positional arguments against a table of COptionSpec, and
 * builds the --help text from that same table. Every option is kept in the order given, under its
 * long name. CParsedCommandLine's lookups scan that list: IsSet and Values see every occurrence,
 * and Value sees only the last. HelpText lines the descriptions up in one column, just past the
 * widest option, and wraps them with Wrapped.
 */
#include "app/CommandLineParser.h"

#include <algorithm>

namespace
{

// Linear search; the first entry with that long name wins.
const COptionSpec* FindLong(std::span<const COptionSpec> aSpecs, std::string_view strName)
{
    auto it = std::find_if(aSpecs.begin(), aSpecs.end(),
                           [&](const COptionSpec& option) { return strName == option.m_pszName; });
    return it != aSpecs.end() ? &*it : nullptr;
}

// The first entry whose one-letter form is chChar's.
const COptionSpec* FindShort(std::span<const COptionSpec> aSpecs, char chName)
{
    auto it = std::find_if(aSpecs.begin(), aSpecs.end(),
                           [&](const COptionSpec& option) { return option.m_chShort == chName; });
    return it != aSpecs.end() ? &*it : nullptr;
}

// The words of strText in lines of at most nWidth characters (a longer word on its own).
std::vector<std::string> Wrapped(std::string_view strText, size_t nWidth)
{
    // Starts with one empty line, so an empty text still gives a single, empty line.
    std::vector<std::string> astrLines(1);
    size_t nPos = 0;
    while (nPos < strText.size())
    {
        // A missing space clamps to the end, so the last word runs to the end of the text.
        const size_t nEnd = std::min(strText.find(' ', nPos), strText.size());
        const std::string_view strWord = strText.substr(nPos, nEnd - nPos);
        // With nWidth 10 and the line "lift drag" (9), the word "cd" needs 9 + 1 + 2 = 12 and
        // starts a new line; a word longer than nWidth still goes alone onto a fresh line.
        if (!astrLines.back().empty() && astrLines.back().size() + 1 + strWord.size() > nWidth)
            astrLines.emplace_back();
        if (!astrLines.back().empty())
            astrLines.back() += ' ';
        astrLines.back() += strWord;
        // Steps past the space; after the last word this passes the end and the loop stops.
        nPos = nEnd + 1;
    }
    return astrLines;
}

} // namespace

// Matches the long name only, which is also the name short forms are stored under.
bool CParsedCommandLine::IsSet(std::string_view strName) const
{
    return std::any_of(m_aOptions.begin(), m_aOptions.end(),
                       [&](const auto& option) { return option.first == strName; });
}

std::string CParsedCommandLine::Value(std::string_view strName) const
{
    // Searches from the back, so "--size 10x10 --size 20x20" gives "20x20".
    auto it = std::find_if(m_aOptions.rbegin(), m_aOptions.rend(),
                           [&](const auto& option) { return option.first == strName; });
    return it != m_aOptions.rend() ? it->second : std::string();
}

std::vector<std::string> CParsedCommandLine::Values(std::string_view strName) const
{
    std::vector<std::string> astrValues;
    for (const auto& [strOption, strValue] : m_aOptions)
        if (strOption == strName)
            astrValues.push_back(strValue);
    return astrValues;
}

std::vector<std::string> CParsedCommandLine::OptionNames() const
{
    std::vector<std::string> astrNames;
    for (const auto& [strName, strValue] : m_aOptions)
        astrNames.push_back(strName);
    return astrNames;
}

bool ParseCommandLine(std::span<const std::string> astrArgs, std::span<const COptionSpec> aSpecs,
                      CParsedCommandLine& parsed, std::string& strError)
{
    // Clears any earlier result, so parsed holds only this call's arguments.
    parsed = {};
    bool bOptionsEnded = false;
    for (size_t i = 0; i < astrArgs.size(); ++i)
    {
        const std::string& strArg = astrArgs[i];
        // A lone "-", anything not starting with '-' and everything after "--" are positional.
        if (bOptionsEnded || strArg.size() < 2 || strArg[0] != '-')
        {
            parsed.m_astrPositional.push_back(strArg);
            continue;
        }
        if (strArg == "--")
        {
            bOptionsEnded = true;
            continue;
        }
        const bool bLong = strArg[1] == '-';
        std::string strName;
        std::string strValue;
        bool bValueGiven = false;
        const COptionSpec* pSpec = nullptr;
        if (bLong)
        {
            // For "--size=20x30" the '=' is at 6, the name is substr(2, 4) = "size" and the value
            // "20x30"; an empty value after '=' still counts as given.
            const size_t nEquals = strArg.find('=');
            strName = strArg.substr(2, nEquals == std::string::npos ? std::string::npos : nEquals - 2);
            bValueGiven = nEquals != std::string::npos;
            if (bValueGiven)
                strValue = strArg.substr(nEquals + 1);
            pSpec = FindLong(aSpecs, strName);
        }
        else if (strArg.size() == 2)
        {
            strName = strArg.substr(1);
            pSpec = FindShort(aSpecs, strArg[1]);
        }
        else
            strName = strArg.substr(1);
        // A bundled short form such as "-hv" is not looked up and fails here as the unknown option
        // 'hv'.
        if (pSpec == nullptr)
        {
            strError = "Unknown option '" + strName + "'.";
            return false;
        }
        // Messages show the option as typed up to its name, leaving out any "=value": "--zero=1"
        // shows as "--zero".
        const std::string strShown = bLong ? strArg.substr(0, 2 + strName.size()) : strArg;
        if (pSpec->m_pszValueName == nullptr && bValueGiven)
        {
            strError = "Unexpected value after '" + strShown + "'.";
            return false;
        }
        if (pSpec->m_pszValueName != nullptr && !bValueGiven)
        {
            // The next argument is taken as the value even when it starts with '-': "--export
            // --size" makes "--size" the output file.
            if (i + 1 >= astrArgs.size())
            {
                strError = "Missing value after '" + strShown + "'.";
                return false;
            }
            // The increment uses up that argument, so it is not also read as a positional one.
            strValue = astrArgs[++i];
        }
        // Stored under the long name whether given long or short, so every lookup needs only one
        // name.
        parsed.m_aOptions.emplace_back(pSpec->m_pszName, strValue);
    }
    return true;
}

std::string HelpText(std::string_view strProgram, std::string_view strDescription,
                     std::span<const COptionSpec> aSpecs, std::string_view strArgument,
                     std::string_view strArgumentDescription)
{
    constexpr size_t LINE_WIDTH = 79;
    std::vector<std::pair<std::string, std::string_view>> aRows;
    for (const COptionSpec& option : aSpecs)
    {
        std::string strLeft = option.m_chShort != 0 ? std::string("-") + option.m_chShort + ", " : "";
        strLeft += std::string("--") + option.m_pszName;
        if (option.m_pszValueName != nullptr)
            strLeft += std::string(" <") + option.m_pszValueName + ">";
        aRows.emplace_back(strLeft, option.m_pszDescription);
    }
    // The positional argument's name counts too, so its row lines up with the options.
    size_t nColumn = strArgument.size();
    for (const auto& [strLeft, strText] : aRows)
        nColumn = std::max(nColumn, strLeft.size());
    nColumn += 4; // two blanks before, two after
    auto fnRow = [&](std::string_view strLeft, std::string_view strText) {
        std::string strRows;
        const std::vector<std::string> astrLines =
            Wrapped(strText, LINE_WIDTH > nColumn + 20 ? LINE_WIDTH - nColumn : 20);
        for (size_t i = 0; i < astrLines.size(); ++i)
        {
            // Lines after the first start blank; the left part is at most nColumn - 2 long, so
            // resize only pads it out to the column.
            std::string strStart = i == 0 ? "  " + std::string(strLeft) : std::string();
            strStart.resize(nColumn, ' ');
            strRows += strStart + astrLines[i] + "\n";
        }
        return strRows;
    };
    std::string strHelp = "Usage: " + std::string(strProgram) + " [options] [" +
                          std::string(strArgument) + "]\n" + std::string(strDescription) +
                          "\n\nOptions:\n";
    for (const auto& [strLeft, strText] : aRows)
        strHelp += fnRow(strLeft, strText);
    // The positional argument gets its own section, aligned with the same column as the options.
    strHelp += "\nArguments:\n" + fnRow(strArgument, strArgumentDescription);
    return strHelp;
}
