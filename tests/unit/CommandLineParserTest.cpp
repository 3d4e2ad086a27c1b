/*
 * Tests the command-line parser against a small option table. It also tests the help text built
 * from the program's full option list, and the one-line message prefix. ParseCommandLine either
 * fills a CParsedCommandLine with the options in the order given plus the positional arguments, or
 * returns false with an error text. Described flattens a result into one string, so each table
 * case compares a single value. The help test checks that every option appears with its value name
 * and that no help line is longer than 79 characters.
 */
#include "app/CommandLine.h"
#include "app/CommandLineParser.h"
#include "base/ProgramLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// An entry with a value name takes a value (size); an entry with nullptr is a switch. A short
// letter gives the -h form, and 0 means the option has no short form.
const COptionSpec s_aSpecs[] = {
    {"help", 'h', nullptr, "Displays this help."},
    {"size", 0, "WIDTHxHEIGHT", "Size of a picture."},
    {"zero", 0, nullptr, "Zeroes first."},
};

struct CParseCase
{
    const char* m_pszName;
    std::vector<std::string> m_astrArgs;
    // "name=value" for each option in order, then "| positional" for each other argument; or
    // the error text.
    std::string m_strExpected;
};

// Each option becomes "name=value " and each positional becomes "| arg ", so a switch shows as
// "zero= ". For example, --size 10x20 run.ZRV gives "size=10x20 | run.ZRV ".
std::string Described(const CParsedCommandLine& parsed)
{
    std::string strText;
    for (const auto& [strName, strValue] : parsed.m_aOptions)
        strText += strName + "=" + strValue + " ";
    for (const std::string& strArg : parsed.m_astrPositional)
        strText += "| " + strArg + " ";
    return strText;
}

class CommandLineParserTest : public ::testing::TestWithParam<CParseCase>
{
};

TEST_P(CommandLineParserTest, ReadsOptionsValuesAndArguments)
{
    CParsedCommandLine parsed;
    std::string strError;
    const bool bRead = ParseCommandLine(GetParam().m_astrArgs, s_aSpecs, parsed, strError);
    // On failure the error text is compared instead, so one expected string covers both outcomes.
    EXPECT_EQ(bRead ? Described(parsed) : strError, GetParam().m_strExpected);
}

// A value-taking option consumes the next argument even when it begins with a dash. After "--",
// every argument is positional. A failing case expects the exact error text, and m_pszName must be
// unique and made only of letters, digits and underscores to serve as a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParserTest,
    ::testing::Values(
        CParseCase{"ValueAfterABlank", {"--size", "10x20", "run.ZRV"}, "size=10x20 | run.ZRV "},
        CParseCase{"ValueAfterEquals", {"--size=10x20"}, "size=10x20 "},
        CParseCase{"EmptyValueAfterEquals", {"--size="}, "size= "},
        CParseCase{"ValueThatLooksLikeAnOption", {"--size", "-5"}, "size=-5 "},
        CParseCase{"RepeatsAreKept", {"--zero", "--zero", "-h"}, "zero= zero= help= "},
        CParseCase{"DashDashEndsOptions", {"--", "--zero", "-"}, "| --zero | - "},
        CParseCase{"LoneDashIsAnArgument", {"-"}, "| - "},
        CParseCase{"UnknownLong", {"--frobnicate"}, "Unknown option 'frobnicate'."},
        CParseCase{"UnknownShort", {"-x"}, "Unknown option 'x'."},
        CParseCase{"ShortsAreNotCombined", {"-hh"}, "Unknown option 'hh'."},
        CParseCase{"MissingValue", {"--size"}, "Missing value after '--size'."},
        CParseCase{"ValueOnASwitch", {"--zero=1"}, "Unexpected value after '--zero'."}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

TEST(CommandLineHelp, ListsEveryOptionWithItsValueAndWrapsTheDescriptions)
{
    // This uses the program's own option list, not s_aSpecs.
    const std::vector<COptionSpec> aOptions = AllOptions();
    const std::string strHelp =
        HelpText("zorvantellique", "Does things.", aOptions, "FILE.ZRV", "A test.");
    EXPECT_TRUE(strHelp.starts_with("Usage: zorvantellique [options] [FILE.ZRV]\nDoes things.\n"));
    for (const char* pszShown : {"  -h, --help ", "  -v, --version ", "  --export <OUT> ",
                                 "  --sweep <FROM:TO:STEP> ", "  --zero ", "  --link-port <COMn> "})
        EXPECT_NE(strHelp.find(pszShown), std::string::npos) << pszShown;
    // nStart is the start of the current line and nEnd is its newline. Text after the last newline
    // is not checked.
    size_t nStart = 0;
    for (size_t nEnd = strHelp.find('\n'); nEnd != std::string::npos;
         nStart = nEnd + 1, nEnd = strHelp.find('\n', nStart))
        EXPECT_LE(nEnd - nStart, 79u) << strHelp.substr(nStart, nEnd - nStart);
}

} // namespace

namespace
{

// An unknown option or a value may hold any byte; the line that names it stays one line.
TEST(ProgramLineTest, ControlCharactersInArgumentsDoNotBreakTheLine)
{
    CParsedCommandLine parsed;
    std::string strError;
    // The unknown option's name contains a newline, and the error text quotes that name as given.
    ASSERT_FALSE(ParseCommandLine(std::vector<std::string>{"--un\nlink=COM2"}, s_aSpecs, parsed,
                                  strError));
    // ProgramLine prefixes the program name and ": ", and turns the newline into '?' so the
    // message stays one line.
    EXPECT_EQ(ProgramLine("command line: " + strError),
              "zorvantellique: command line: Unknown option 'un?link'.");
    // Tab, carriage return and DEL each become '?'.
    EXPECT_EQ(ProgramLine("a\tb\rc\x7f"), "zorvantellique: a?b?c?");
    // Bytes at or above 0x80 pass through unchanged, so multibyte UTF-8 text survives.
    EXPECT_EQ(ProgramLine("\xc3\xa9t\xc3\xa9"), "zorvantellique: \xc3\xa9t\xc3\xa9");
}

} // namespace
