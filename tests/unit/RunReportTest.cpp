// The report of a run read from a file, for scripts and graders: a readable table or one JSON
// object, the same whatever the locale.
#include "model/RunReport.h"
#include "model/JsonText.h"

#include "model/RunTable.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

// A JSON value as a strict reader of the format sees it.
struct CJson
{
    // Says which field holds the value: m_dNumber for Number, m_str for String, m_aItems for Array
    // and m_aMembers for Object; Null uses none, and a default CJson is Null.
    enum class EKind
    {
        Null,
        Number,
        String,
        Array,
        Object,
    };
    EKind m_eKind = EKind::Null;
    double m_dNumber = 0.0;
    std::string m_str;
    std::vector<CJson> m_aItems;
    // Members stay in the order they were read, duplicates included, so Keys() can check the order
    // in which the report writes them; operator[] returns the first match.
    std::vector<std::pair<std::string, CJson>> m_aMembers;

    std::vector<std::string> Keys() const
    {
        std::vector<std::string> astrKeys;
        for (const auto& member : m_aMembers)
            astrKeys.push_back(member.first);
        return astrKeys;
    }
    // On a missing key this records a non-fatal test failure and returns a shared Null value, so a
    // chain such as json["stats"]["cd"] goes on and reports each miss instead of crashing.
    const CJson& operator[](const std::string& strKey) const
    {
        for (const auto& member : m_aMembers)
            if (member.first == strKey)
                return member.second;
        static const CJson s_missing;
        ADD_FAILURE() << "no member " << strKey;
        return s_missing;
    }
    bool IsNull() const { return m_eKind == EKind::Null; }
};

// Reads exactly one JSON value (RFC 8259) with blanks around it, or nothing.
class CJsonReader
{
public:
    explicit CJsonReader(std::string_view sv) : m_sv(sv) {}

    // Any text after the value other than blanks fails: "1 2" reads 1, skips to the 2 and stops
    // short of the end.
    std::optional<CJson> ReadWhole()
    {
        CJson value;
        if (!Value(value))
            return std::nullopt;
        SkipBlanks();
        if (m_nPos != m_sv.size())
            return std::nullopt;
        return value;
    }

private:
    void SkipBlanks()
    {
        while (m_nPos < m_sv.size() &&
               std::string_view(" \t\r\n").find(m_sv[m_nPos]) != std::string_view::npos)
            ++m_nPos;
    }
    // Skips blanks first, so punctuation may follow whitespace; on a mismatch the blanks stay
    // consumed and the caller fails anyway.
    bool Take(char ch)
    {
        SkipBlanks();
        if (m_nPos < m_sv.size() && m_sv[m_nPos] == ch)
        {
            ++m_nPos;
            return true;
        }
        return false;
    }
    bool Digits()
    {
        size_t nStart = m_nPos;
        while (m_nPos < m_sv.size() && m_sv[m_nPos] >= '0' && m_sv[m_nPos] <= '9')
            ++m_nPos;
        return m_nPos > nStart;
    }
    // Matches the JSON grammar before converting: optional minus, then a lone 0 or a digit run,
    // then an optional fraction and an optional exponent, each needing at least one digit. "1."
    // and "1e" fail, and "01" stops after the 0, leaving the 1 for the caller to reject.
    // std::from_chars converts the matched span regardless of locale and fails on a value out of
    // double range.
    bool Number(CJson& value)
    {
        size_t nStart = m_nPos;
        if (m_sv[m_nPos] == '-')
            ++m_nPos;
        if (m_nPos < m_sv.size() && m_sv[m_nPos] == '0')
            ++m_nPos;
        else if (!Digits())
            return false;
        if (m_nPos < m_sv.size() && m_sv[m_nPos] == '.' && (++m_nPos, !Digits()))
            return false;
        if (m_nPos < m_sv.size() && (m_sv[m_nPos] == 'e' || m_sv[m_nPos] == 'E'))
        {
            ++m_nPos;
            if (m_nPos < m_sv.size() && (m_sv[m_nPos] == '+' || m_sv[m_nPos] == '-'))
                ++m_nPos;
            if (!Digits())
                return false;
        }
        value.m_eKind = CJson::EKind::Number;
        auto result = std::from_chars(m_sv.data() + nStart, m_sv.data() + m_nPos, value.m_dNumber);
        return result.ec == std::errc{};
    }
    // Reads a quoted string after blanks, appending as it goes: raw bytes below 0x20 fail, bytes
    // from 0x80 up are copied unchanged, and text ending before the closing quote fails.
    bool String(std::string& str)
    {
        if (!Take('"'))
            return false;
        while (m_nPos < m_sv.size())
        {
            const unsigned char ch = static_cast<unsigned char>(m_sv[m_nPos++]);
            if (ch == '"')
                return true;
            if (ch < 0x20)
                return false;
            if (ch != '\\')
            {
                str += char(ch);
                continue;
            }
            if (m_nPos >= m_sv.size())
                return false;
            const char chEscape = m_sv[m_nPos++];
            const std::string_view svSimple = "\"\\/bfnrt";
            const std::string_view svMeaning = "\"\\/\b\f\n\r\t";
            // The two views are parallel: the escape letter's index picks its meaning, so 'n' at
            // index 5 gives a newline.
            if (size_t n = svSimple.find(chEscape); n != std::string_view::npos)
                str += svMeaning[n];
            else if (chEscape == 'u' && m_nPos + 4 <= m_sv.size())
            {
                unsigned nCode = 0;
                auto result =
                    std::from_chars(m_sv.data() + m_nPos, m_sv.data() + m_nPos + 4, nCode, 16);
                if (result.ptr != m_sv.data() + m_nPos + 4)
                    return false;
                m_nPos += 4;
                // Enough of UTF-8 for the characters below U+10000.
                if (nCode < 0x80)
                    str += char(nCode);
                else if (nCode < 0x800)
                    str += {char(0xC0 | nCode >> 6), char(0x80 | (nCode & 0x3F))};
                else
                    str += {char(0xE0 | nCode >> 12), char(0x80 | (nCode >> 6 & 0x3F)),
                            char(0x80 | (nCode & 0x3F))};
            }
            else
                return false;
        }
        return false;
    }
    // Dispatches on the first non-blank character: the null literal, a string, an array or an
    // object, and anything else is tried as a number, so true and false fail.
    bool Value(CJson& value)
    {
        SkipBlanks();
        if (m_nPos >= m_sv.size())
            return false;
        // The null literal is matched as a prefix, so "nullx" reads null and leaves the x for
        // ReadWhole to reject.
        if (m_sv.substr(m_nPos, 4) == "null")
        {
            m_nPos += 4;
            return true;
        }
        if (m_sv[m_nPos] == '"')
        {
            value.m_eKind = CJson::EKind::String;
            return String(value.m_str);
        }
        if (Take('['))
        {
            value.m_eKind = CJson::EKind::Array;
            if (Take(']'))
                return true;
            // A comma demands another item, so a trailing comma as in [1,] fails when ']' is tried
            // as a number.
            do
            {
                value.m_aItems.emplace_back();
                if (!Value(value.m_aItems.back()))
                    return false;
            } while (Take(','));
            return Take(']');
        }
        if (Take('{'))
        {
            value.m_eKind = CJson::EKind::Object;
            if (Take('}'))
                return true;
            // Keys must be strings followed by a colon; a repeated key is appended as another
            // member.
            do
            {
                std::string strKey;
                SkipBlanks();
                if (!String(strKey) || !Take(':'))
                    return false;
                value.m_aMembers.emplace_back(strKey, CJson{});
                if (!Value(value.m_aMembers.back().second))
                    return false;
            } while (Take(','));
            return Take('}');
        }
        return Number(value);
    }

    std::string_view m_sv;
    size_t m_nPos = 0;
};

// Numbers must print with '.' where the locale writes "0,5", in C and C++ alike.
class CGermanNumbers
{
public:
    // The std::locale constructor throws std::runtime_error when the named locale is not
    // installed, leaving m_bSet false. A named global C++ locale also becomes the C locale, so C
    // formatting and streams both write the comma.
    CGermanNumbers()
    {
        try
        {
            std::locale::global(std::locale("de_DE.UTF-8"));
            m_bSet = true;
        }
        catch (const std::runtime_error&)
        {
        }
    }
    ~CGermanNumbers()
    {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
    bool m_bSet = false;
};

// m_german is built with the fixture, before SetUp, and destroyed after TearDown, so the locale
// spans the whole test; without it the test is skipped. Load overwrites the global g_dAirDensity,
// so SetUp saves it and TearDown puts it back.
class RunReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dOldDensity = g_dAirDensity;
        if (!m_german.m_bSet)
            GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    void TearDown() override { g_dAirDensity = m_dOldDensity; }

    // A run as a test file is read for export: at the standard density of its units.
    void Load(int nUnits, double dArea, const std::vector<std::array<double, 3>>& aPoints)
    {
        m_graph.m_nUnits = nUnits;
        m_graph.m_dCdArea = dArea;
        // Standard density for the units makes the reported Cd and CL depend only on the samples,
        // which is what SQUARE_LAW_CD assumes.
        g_dAirDensity = StandardAirDensity(nUnits);
        m_graph.ClearRun();
        // Each point is {wind, lift, drag}: StoreSample gets the wind's slot, then lift, drag and
        // the wind itself.
        for (const auto& point : aPoints)
            m_graph.StoreSample(SlotOfWind(point[0]), point[1], point[2], point[0]);
    }
    // lift = 0.002 V^2 and drag = 0.001 V^2 at 10, 20 and 30 mph on 1 sq. ft.
    void LoadSquareLaw() { Load(1, 144.0, {{10, 0.2, 0.1}, {20, 0.8, 0.4}, {30, 1.8, 0.9}}); }

    std::string Report(const CReportRequest& request)
    {
        std::string strReport;
        EXPECT_EQ(WriteRunReport(m_graph, request, strReport), "");
        return strReport;
    }
    // Forces JSON output and checks it is exactly one line, ending in a newline, that the strict
    // reader accepts whole; a parse failure yields a Null value so later lookups fail without
    // crashing.
    CJson JsonReport(CReportRequest request)
    {
        request.m_bJson = true;
        const std::string strReport = Report(request);
        EXPECT_EQ(strReport.back(), '\n');
        EXPECT_EQ(strReport.find('\n'), strReport.size() - 1) << "one line";
        std::optional<CJson> json = CJsonReader(strReport).ReadWhole();
        EXPECT_TRUE(json.has_value()) << strReport;
        return json.value_or(CJson{});
    }

    CGermanNumbers m_german;
    double m_dOldDensity = 0.0;
    CRunTable m_graph;
};

// 2073600 = 64 * 144 * 225: Cd = F 32 / (rho/2 (22/15 V)^2 A/144) in lbs, mph, lb/ft^3, sq. in.
constexpr double SQUARE_LAW_CD = 2073600 * 0.001 / (484 * STANDARD_AIR_DENSITY * 144.0);

// The interval is a two-element array of low and high; ASSERT_EQ returns from this helper only, so
// the calling test goes on after a wrong size.
void ExpectInterval(const CJson& json, double dLow, double dHigh, double dTolerance)
{
    ASSERT_EQ(json.m_aItems.size(), 2u);
    EXPECT_NEAR(json.m_aItems[0].m_dNumber, dLow, dTolerance);
    EXPECT_NEAR(json.m_aItems[1].m_dNumber, dHigh, dTolerance);
}

TEST_F(RunReportTest, JsonHasTheDocumentedShapeAndValues)
{
    LoadSquareLaw();
    // Quotes in the file name check that it is escaped and reads back intact; with no from or to,
    // the report covers 0 to 140.
    const CJson json = JsonReport({"runs/wing \"A\".ZRV", std::nullopt, std::nullopt});

    using Keys = std::vector<std::string>;
    EXPECT_EQ(json.Keys(), (Keys{"file", "units", "from", "to", "stats", "fits"}));
    EXPECT_EQ(json["file"].m_str, "runs/wing \"A\".ZRV");
    EXPECT_EQ(json["units"].m_str, "english");
    EXPECT_EQ(json["from"].m_dNumber, 0.0);
    EXPECT_EQ(json["to"].m_dNumber, 140.0);

    const CJson& stats = json["stats"];
    EXPECT_EQ(stats.Keys(), (Keys{"lift", "drag", "cd", "l_d"}));
    for (const auto& series : stats.m_aMembers)
        EXPECT_EQ(series.second.Keys(), (Keys{"n", "mean", "sd", "min", "max"})) << series.first;
    EXPECT_EQ(stats["lift"]["n"].m_dNumber, 3);
    // Lift values 0.2, 0.8 and 1.8 sum to 2.8 and their squares to 3.92; 3.92 - 2.8^2/3 = 3.92/3,
    // and dividing by n - 1 = 2 gives the variance 1.96/3, so sd is the sample deviation.
    EXPECT_NEAR(stats["lift"]["mean"].m_dNumber, 2.8 / 3, 1e-15);
    EXPECT_NEAR(stats["lift"]["sd"].m_dNumber, std::sqrt(1.96 / 3), 1e-15);
    EXPECT_EQ(stats["lift"]["min"].m_dNumber, 0.2);
    EXPECT_EQ(stats["lift"]["max"].m_dNumber, 1.8);
    EXPECT_NEAR(stats["drag"]["mean"].m_dNumber, 1.4 / 3, 1e-15);
    // Every point has drag = 0.001 V^2, so each point's Cd equals SQUARE_LAW_CD and their sd is 0;
    // lift is twice drag everywhere, so L/D is 2.
    EXPECT_NEAR(stats["cd"]["mean"].m_dNumber, SQUARE_LAW_CD, 1e-14);
    EXPECT_NEAR(stats["cd"]["sd"].m_dNumber, 0.0, 1e-14);
    EXPECT_NEAR(stats["l_d"]["min"].m_dNumber, 2.0, 1e-14);

    const CJson& fits = json["fits"];
    EXPECT_EQ(fits.Keys(), (Keys{"drag_power", "drag_square", "lift_square"}));
    const CJson& power = fits["drag_power"];
    EXPECT_EQ(power.Keys(), (Keys{"a", "n", "n_ci95", "r2"}));
    // The points fit a V^n exactly, giving a = 0.001, n = 2, R^2 = 1 and a 95% interval of zero
    // width.
    EXPECT_NEAR(power["a"].m_dNumber, 0.001, 1e-15);
    EXPECT_NEAR(power["n"].m_dNumber, 2.0, 1e-12);
    ExpectInterval(power["n_ci95"], 2.0, 2.0, 1e-12);
    EXPECT_NEAR(power["r2"].m_dNumber, 1.0, 1e-12);
    const CJson& drag = fits["drag_square"];
    EXPECT_EQ(drag.Keys(), (Keys{"k", "k_ci95", "cd", "cd_ci95"}));
    EXPECT_NEAR(drag["k"].m_dNumber, 0.001, 1e-17);
    ExpectInterval(drag["k_ci95"], 0.001, 0.001, 1e-17);
    EXPECT_NEAR(drag["cd"].m_dNumber, SQUARE_LAW_CD, 1e-14);
    ExpectInterval(drag["cd_ci95"], SQUARE_LAW_CD, SQUARE_LAW_CD, 1e-14);
    const CJson& lift = fits["lift_square"];
    EXPECT_EQ(lift.Keys(), (Keys{"k", "k_ci95", "cl", "cl_ci95"}));
    EXPECT_NEAR(lift["cl"].m_dNumber, 2 * SQUARE_LAW_CD, 1e-14);
    ExpectInterval(lift["cl_ci95"], 2 * SQUARE_LAW_CD, 2 * SQUARE_LAW_CD, 1e-14);
}

TEST_F(RunReportTest, JsonGivesNullForWhatHasNoValue)
{
    // Two points below 5 mph: no ratios, no fits.
    Load(0, 10.0, {{2.0, 0.01, 0.004}, {3.0, 0.02, 0.009}});
    // Units 0 report as metric, and the requested range 1 to 4 is echoed and holds both points.
    const CJson json = JsonReport({"slow.ZRV", 1.0, 4.0});
    EXPECT_EQ(json["units"].m_str, "metric");
    EXPECT_EQ(json["from"].m_dNumber, 1.0);
    EXPECT_EQ(json["to"].m_dNumber, 4.0);
    EXPECT_EQ(json["stats"]["lift"]["n"].m_dNumber, 2);
    const CJson& cd = json["stats"]["cd"];
    // With no point at 5 mph or above, cd has n = 0 and each statistic is JSON null rather than a
    // number, while each fit is null as a whole.
    EXPECT_EQ(cd["n"].m_dNumber, 0);
    for (const char* pszKey : {"mean", "sd", "min", "max"})
        EXPECT_TRUE(cd[pszKey].IsNull()) << pszKey;
    for (const char* pszFit : {"drag_power", "drag_square", "lift_square"})
        EXPECT_TRUE(json["fits"][pszFit].IsNull()) << pszFit;
}

TEST_F(RunReportTest, TextIsAReadableTable)
{
    LoadSquareLaw();
    // 5 to 30 includes all three points. The table prints six significant digits with '.' although
    // the locale writes commas: 2.8/3 shows as 0.933333.
    const std::string strText = Report({"wing.ZRV", 5.0, 30.0});
    const std::string strExpected =
        "File: wing.ZRV\n"
        "Units: English (wind mph, forces lbs, Cd area 144 sq. in., air density 0.074887 "
        "lb/ft^3)\n"
        "Range: 5 mph to 30 mph\n"
        "\n"
        "           n          mean            sd           min           max\n"
        "Lift       3      0.933333       0.80829           0.2           1.8\n"
        "Drag       3      0.466667      0.404145           0.1           0.9\n";
    EXPECT_EQ(strText.substr(0, strExpected.size()), strExpected);
    // The Cd and L/D rows are matched only through their mean column: 0.397293 is SQUARE_LAW_CD
    // printed to six digits, and L/D is 2 at every point.
    EXPECT_NE(strText.find("\nCd         3      0.397293 "), std::string::npos) << strText;
    EXPECT_NE(strText.find("\nL/D        3             2 "), std::string::npos) << strText;
    const std::string strFits =
        "Cd and L/D count the winds from 5 mph up.\n"
        "\n"
        "Drag power law, drag = a V^n: n = 2 (95% 2 to 2), a = 0.001, R^2 = 1, 3 points\n"
        "Drag square law, drag = k V^2: k = 0.001 (95% 0.001 to 0.001), Cd = 0.397293 "
        "(95% 0.397293 to 0.397293), 3 points\n"
        "Lift square law, lift = k V^2: k = 0.002 (95% 0.002 to 0.002), CL = 0.794586 "
        "(95% 0.794586 to 0.794586), 3 points\n";
    ASSERT_GE(strText.size(), strFits.size());
    // The fit lines close the report, so they are compared against its tail; an exact fit prints
    // intervals whose two ends are equal.
    EXPECT_EQ(strText.substr(strText.size() - strFits.size()), strFits);
}

TEST_F(RunReportTest, TextGivesTheReasonOfAFitNotMade)
{
    // Metric points with drag 0 and -0.001 leave no positive drag for the power law, and two
    // points are fewer than the square laws need.
    Load(0, 10.0, {{12.0, 0.01, 0.0}, {13.0, 0.02, -0.001}});
    const std::string strText = Report({"flat.ZRV", std::nullopt, std::nullopt});
    EXPECT_NE(strText.find("Units: metric (wind kph, forces kg, Cd area 64.516 sq. cm."),
              std::string::npos)
        << strText;
    EXPECT_NE(strText.find("Drag power law, drag = a V^n: not made, no positive drag\n"),
              std::string::npos);
    EXPECT_NE(strText.find("Drag square law, drag = k V^2: not made, fewer than 3 points\n"),
              std::string::npos);
    EXPECT_NE(strText.find("Lift square law, lift = k V^2: not made, fewer than 3 points\n"),
              std::string::npos);
}

struct CBadRangeCase
{
    const char* m_pszName;
    std::optional<double> m_dFrom;
    std::optional<double> m_dTo;
    const char* m_pszReason;
};

class RunReportRangeTest : public RunReportTest, public ::testing::WithParamInterface<CBadRangeCase>
{
};

// A refused range returns its reason and leaves the output string as it was, for text and JSON
// alike.
TEST_P(RunReportRangeTest, GivesReasonAndNoReport)
{
    LoadSquareLaw();
    for (bool bJson : {false, true})
    {
        std::string strReport = "untouched";
        EXPECT_EQ(WriteRunReport(m_graph, {"wing.ZRV", GetParam().m_dFrom, GetParam().m_dTo, bJson},
                                 strReport),
                  GetParam().m_pszReason);
        EXPECT_EQ(strReport, "untouched");
    }
}

// The run has points at 10, 20 and 30 mph: 30.1 lies above them all, 11 to 19 falls between the
// first two, and 9.9 ends below the first.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RunReportRangeTest,
    ::testing::Values(
        CBadRangeCase{"Reversed", 25.0, 15.0, "the range starts above its end"},
        CBadRangeCase{"AboveTheRun", 30.1, std::nullopt, "nothing was recorded in the range"},
        CBadRangeCase{"BetweenPoints", 11.0, 19.0, "nothing was recorded in the range"},
        CBadRangeCase{"BelowTheRun", std::nullopt, 9.9, "nothing was recorded in the range"}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

struct CJsonTextCase
{
    const char* m_pszName;
    std::string m_strText;
    std::string m_strJson;
};

class JsonStringTest : public ::testing::TestWithParam<CJsonTextCase>
{
};

TEST_P(JsonStringTest, EscapesAndReadsBack)
{
    const std::string strJson = JsonString(GetParam().m_strText);
    EXPECT_EQ(strJson, GetParam().m_strJson);
    EXPECT_TRUE(CJsonReader(strJson).ReadWhole().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringTest,
    ::testing::Values(CJsonTextCase{"Plain", "run 1.ZRV", "\"run 1.ZRV\""},
                      CJsonTextCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                      CJsonTextCase{"Controls",
                                    std::string("a\nb\tc\x1f", 6) + std::string(1, '\0'),
                                    "\"a\\u000ab\\u0009c\\u001f\\u0000\""},
                      CJsonTextCase{"Utf8Kept", "Fl\xc3\xbcgel \xe2\x82\xac \xf0\x9f\x98\x80",
                                    "\"Fl\xc3\xbcgel \xe2\x82\xac \xf0\x9f\x98\x80\""},
                      CJsonTextCase{"Latin1Byte", "Fl\xfcgel", "\"Fl\\ufffdgel\""},
                      CJsonTextCase{"CutSequence", "a\xe2\x82", "\"a\\ufffd\\ufffd\""},
                      CJsonTextCase{"Overlong", "\xc0\xaf", "\"\\ufffd\\ufffd\""},
                      CJsonTextCase{"Surrogate", "\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

// Under the German locale JsonNumber still writes '.', uses the shortest text that reads back to
// the same double (0.1 + 0.2 needs 17 digits, 140 has no fraction, 1e-20 keeps its exponent) and
// writes null for NaN and both infinities, which JSON cannot hold. The test runs whether or not
// the locale could be set.
TEST(JsonNumberTest, ShortestRoundTripOrNull)
{
    CGermanNumbers german;
    const struct
    {
        double m_dValue;
        const char* m_pszJson;
    } aCases[] = {{0.1, "0.1"},
                  {140.0, "140"},
                  {-2.5, "-2.5"},
                  {1e-20, "1e-20"},
                  {0.1 + 0.2, "0.30000000000000004"},
                  {std::numeric_limits<double>::quiet_NaN(), "null"},
                  {std::numeric_limits<double>::infinity(), "null"},
                  {-std::numeric_limits<double>::infinity(), "null"}};
    for (const auto& testCase : aCases)
        EXPECT_EQ(JsonNumber(testCase.m_dValue), testCase.m_pszJson) << testCase.m_pszJson;
}

} // namespace
