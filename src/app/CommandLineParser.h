#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One option of the command line: "--name", with a value ("--name VALUE" or "--name=VALUE")
// when m_pszValueName is set; m_chShort is a one-letter form ("-h"), or 0.
struct COptionSpec
{
    const char* m_pszName;
    char m_chShort;
    const char* m_pszValueName; // null for a switch
    const char* m_pszDescription;
};

// The options and the other arguments, in the order given; an option given twice is there
// twice, so that the rules of what may go together can see it.
class CParsedCommandLine
{
public:
    bool IsSet(std::string_view strName) const;
    // The value of the option's last occurrence; empty when it is not set.
    std::string Value(std::string_view strName) const;
    // The values of every occurrence of the option, in order.
    std::vector<std::string> Values(std::string_view strName) const;
    // The names of the options given, in order, repeats included.
    std::vector<std::string> OptionNames() const;

    std::vector<std::pair<std::string, std::string>> m_aOptions; // name, value ("" for a switch)
    std::vector<std::string> m_astrPositional;
};

// Reads astrArgs (the program's name left out) against the options known. "--" ends the
// options. False with the reason in strError ("Unknown option 'xyz'.", "Missing value after
// '--size'.", "Unexpected value after '--zero'.").
bool ParseCommandLine(std::span<const std::string> astrArgs, std::span<const COptionSpec> aSpecs,
                      CParsedCommandLine& parsed, std::string& strError);

// The --help text: usage, description, the options with their descriptions wrapped beside
// them, the positional argument.
std::string HelpText(std::string_view strProgram, std::string_view strDescription,
                     std::span<const COptionSpec> aSpecs, std::string_view strArgument,
                     std::string_view strArgumentDescription);
