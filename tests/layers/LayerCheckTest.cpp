/*
 * Runs CheckLayers on the real source tree and on small trees built in a temporary directory, each
 * with one planted file. Layers turns the comma-separated ZRV_LAYERS into the layer order both
 * use. The planted cases need that order to put base, model and platform below view, to include
 * link, and to put qt last.
 */
#include "LayerCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

std::vector<std::string> Layers()
{
    std::vector<std::string> astrLayers;
    // Spaces around a comma would become part of a layer's name and match no directory.
    std::istringstream list(ZRV_LAYERS);
    for (std::string strLayer; std::getline(list, strLayer, ',');)
        astrLayers.push_back(strLayer);
    return astrLayers;
}

std::string Joined(const std::vector<std::string>& astrLines)
{
    std::string strText;
    for (const std::string& strLine : astrLines)
        strText += strLine + "\n";
    return strText;
}

TEST(LayerCheck, TheProgramKeepsItsLayers)
{
    const std::vector<std::string> astrFaults = CheckLayers(ZRV_SOURCE_DIR, Layers());
    EXPECT_TRUE(astrFaults.empty()) << Joined(astrFaults);
}

// A small tree that keeps the rules, and one planted fault at a time.
struct CPlanted
{
    const char* m_pszName;
    const char* m_pszPath;
    const char* m_pszText;
    const char* m_pszFault; // a part of the one fault expected; empty when none
};

// The base tree alone gives no faults, so each expected text must be the whole output.
// HigherClassNamed relies on "class CGraph;" being only a declaration, which leaves CGraph's
// lowest definition in view.
const CPlanted s_aPlanted[] = {
    {"Clean", "src/model/Extra.cpp", "#include \"model/Run.h\"\n#include \"base/Units.h\"\n", ""},
    {"UpwardInclude", "src/model/Extra.cpp", "#include \"view/Graph.h\"\n",
     "src/model/Extra.cpp:1: model includes \"view/Graph.h\" from the higher layer view"},
    {"QtBelowTheTop", "src/view/Extra.cpp", "#include <QString>\n",
     "src/view/Extra.cpp: includes Qt outside the qt layer"},
    {"QtFreeFileInQt", "src/qt/PortNames.cpp", "#include <string>\n",
     "src/qt/PortNames: in the qt layer but uses no Qt"},
    {"MainOnlyWires", "src/qt/main.cpp", "#include \"view/Graph.h\"\nint main() {}\n", ""},
    {"HigherClassNamed", "src/platform/Seam.h", "class CGraph;\nvoid Show(CGraph* p);\n",
     "src/platform/Seam.h: names CGraph of the higher layer view"},
    {"SimulatorUsesProgram", "sim/Extra.cpp", "#include \"link/Link.h\"\n",
     "sim/Extra.cpp:1: the simulator includes \"link/Link.h\" of the program"},
    {"OutsideEveryLayer", "src/graph/Old.cpp", "int n;\n", "src/graph/Old.cpp: in no layer"},
};

class LayerCheckPlanted : public testing::TestWithParam<CPlanted>
{
protected:
    void SetUp() override
    {
        // The seed and case name give each case its own directory. remove_all clears anything an
        // earlier run left there.
        m_root =
            fs::temp_directory_path() /
            ("zrv-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             GetParam().m_pszName);
        fs::remove_all(m_root);
        Write("src/base/Units.h", "constexpr double MPH_TO_KPH = 1.60934;\n");
        Write("src/model/Run.h", "#include \"base/Units.h\"\nclass CRun\n{\n};\n");
        Write("src/view/Graph.h", "#include \"model/Run.h\"\nclass CGraph : public CRun\n{\n};\n");
        Write("src/qt/QtGraph.h", "#include <QWidget>\n#include \"view/Graph.h\"\n");
        // This source includes no Qt header itself; it passes the Qt check through QtGraph.h.
        Write("src/qt/QtGraph.cpp", "#include \"qt/QtGraph.h\"\n");
        Write("sim/Sim.cpp", "#include <string>\n");
    }
    void TearDown() override { fs::remove_all(m_root); }
    void Write(const std::string& strPath, const std::string& strText)
    {
        fs::create_directories((m_root / strPath).parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // CheckLayers reads it.
        std::ofstream(m_root / strPath) << strText;
    }
    fs::path m_root;
};

TEST_P(LayerCheckPlanted, FindsThePlantedFault)
{
    Write(GetParam().m_pszPath, GetParam().m_pszText);
    const std::vector<std::string> astrFaults = CheckLayers(m_root, Layers());
    if (*GetParam().m_pszFault == '\0')
        EXPECT_TRUE(astrFaults.empty()) << Joined(astrFaults);
    else
        EXPECT_EQ(Joined(astrFaults), std::string(GetParam().m_pszFault) + "\n");
}

// Each case name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Trees, LayerCheckPlanted, testing::ValuesIn(s_aPlanted),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

} // namespace
