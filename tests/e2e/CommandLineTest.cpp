// zorvantellique --export, --help and --version run as processes the way a script runs them:
// no display, no platform chosen.
#include "ProgramProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace
{

// Each test gets a fresh temporary folder holding run.ZRV, a small test file in English units with
// samples at 0, 10 and 20.5 mph.
class CommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The file has CRLF line endings, an empty bracketed comment block and a Wind, Lift, Drag
        // table. The value 20.5 has a decimal point, which the locale set in Run would write as a
        // comma.
        m_strTest = Write(QStringLiteral("run.ZRV"), "ZRV\r\nUnits= English\r\nCd Area = "
                                                     "1.000000 sq.in.\r\nComment Text=\r\n[\r\n"
                                                     "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n]"
                                                     "\r\nWind, Lift, Drag=\r\n[\r\n"
                                                     "+0, +0.000000, +0.000000\r\n"
                                                     "+10, +0.100000, +0.050000\r\n"
                                                     "+20.5, +0.300000, +0.120000\r\n]\r\n");
    }
    // Writes the bytes to a file in the test folder and returns its full path; a failed open marks
    // the test failed but lets it go on.
    QString Write(const QString& strName, const QByteArray& strBytes)
    {
        QFile file(m_dir.filePath(strName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(strBytes);
        return file.fileName();
    }
    QString PathOf(const QString& strName) const { return m_dir.filePath(strName); }
    // Runs the program without any display, in a locale with a decimal comma.
    static CProgramRun Run(const QStringList& astrArgs)
    {
        QProcessEnvironment env = WindowlessEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8")); // "12,5" locally
        return RunProgram(astrArgs, env, 30000);
    }

    QTemporaryDir m_dir;
    QString m_strTest;
};

} // namespace

// The export format follows the output's extension, and each file is checked by its first bytes:
// the CSV's header and first rows, and the PNG, SVG and PDF signatures.
TEST_F(CommandLineTest, ExportsEachFormatWithoutADisplay)
{
    const struct
    {
        const char* m_pszOut;
        QByteArray m_strStart;
    } aCases[] = {
        {"run.csv", "wind_mph,lift_lbs,drag_lbs,cd,l_d\r\n0.0,0.000000,0.000000,0.0000,0.0000\r\n"
                    "10.0,0.100000,0.050000,"},
        {"run.png", "\x89PNG\r\n"},
        {"run.svg", "<?xml"},
        {"run.pdf", "%PDF-"},
    };
    for (const auto& test : aCases)
    {
        const QString strOut = PathOf(QString::fromLatin1(test.m_pszOut));
        CProgramRun run = Run({QStringLiteral("--export"), strOut, m_strTest});
        EXPECT_EQ(run.m_nExit, 0) << test.m_pszOut << " " << run.m_strErr.toStdString();
        EXPECT_EQ(run.m_strErr, "");
        QFile out(strOut);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << test.m_pszOut;
        // A CSV beginning 10.0 rather than 10,0 shows that the export keeps decimal points under
        // the German locale.
        EXPECT_TRUE(out.readAll().startsWith(test.m_strStart)) << test.m_pszOut;
    }
    // All the options at once: a 320x200 size, the same file overlaid on itself, only the lift and
    // cd curves, and scale indices for two axes. Only the image size is checked.
    CProgramRun run =
        Run({QStringLiteral("--export"), PathOf(QStringLiteral("small.png")),
             QStringLiteral("--size"), QStringLiteral("320x200"), QStringLiteral("--overlay"),
             m_strTest, QStringLiteral("--curves"), QStringLiteral("lift,cd"),
             QStringLiteral("--scale"), QStringLiteral("wind=3,cd=2"), m_strTest});
    EXPECT_EQ(run.m_nExit, 0) << run.m_strErr.toStdString();
    // QImage reads the PNG back, so an unreadable file fails here as well as a wrong size.
    EXPECT_EQ(QImage(PathOf(QStringLiteral("small.png"))).size(), QSize(320, 200));
}

// Each failure names the file at fault in one stderr line, exits with status 1 and writes nothing
// to stdout. The cases are a missing input, a file that is not a test file, an unknown extension,
// a missing output folder, and an existing output paired with a missing input.
TEST_F(CommandLineTest, FailuresSayWhatAndLeaveNoOutput)
{
    Write(QStringLiteral("notes.ZRV"), "Wind tunnel notes\r\n");
    // kept.csv shows that a failed run leaves an existing output file as it was.
    const QString strKept = Write(QStringLiteral("kept.csv"), "kept");
    const struct
    {
        QString m_strOut;
        QString m_strTest;
        QString m_strLine;
    } aCases[] = {
        {PathOf("a.csv"), PathOf("none.ZRV"), PathOf("none.ZRV") + ": not found"},
        {PathOf("a.png"), PathOf("notes.ZRV"), PathOf("notes.ZRV") + ": not a test file"},
        {PathOf("a.jpg"), m_strTest, PathOf("a.jpg") + ": unknown format"},
        {PathOf("no/a.svg"), m_strTest, PathOf("no/a.svg") + ": cannot write"},
        {strKept, PathOf("none.ZRV"), PathOf("none.ZRV") + ": not found"},
    };
    for (const auto& test : aCases)
    {
        CProgramRun run = Run({QStringLiteral("--export"), test.m_strOut, test.m_strTest});
        EXPECT_EQ(run.m_nExit, 1) << test.m_strLine.toStdString();
        EXPECT_EQ(QString::fromLocal8Bit(run.m_strErr), "zorvantellique: " + test.m_strLine + "\n");
        EXPECT_EQ(run.m_strOut, "");
    }
    // No case left an output file behind: only the three files the test wrote remain.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files),
              (QStringList{"kept.csv", "notes.ZRV", "run.ZRV"}));
    QFile kept(strKept);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

// --version and --help exit with 0 and print their text on stdout; a bad --size value and an
// unknown option exit with 1.
TEST_F(CommandLineTest, HelpVersionAndUsageErrors)
{
    CProgramRun run = Run({QStringLiteral("--version")});
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_EQ(run.m_strOut, "Zorvantellique 4.01\n");
    run = Run({QStringLiteral("--help")});
    EXPECT_EQ(run.m_nExit, 0);
    for (const char* pszOption :
         {"--export <OUT>", "--size", "--overlay", "--curves", "--scale", "--version", "FILE.ZRV"})
        EXPECT_TRUE(run.m_strOut.contains(pszOption)) << pszOption;
    run = Run({QStringLiteral("--export"), PathOf("a.png"), QStringLiteral("--size"),
               QStringLiteral("big"), m_strTest});
    EXPECT_EQ(run.m_nExit, 1);
    EXPECT_EQ(run.m_strErr,
              "zorvantellique: --size big: not WIDTHxHEIGHT with each side 16 to 8000 pixels\n");
    run = Run({QStringLiteral("--frobnicate")});
    EXPECT_EQ(run.m_nExit, 1);
    // For the unknown option only the number of lines is checked, not its wording.
    EXPECT_EQ(run.m_strErr.count('\n'), 1);
    // The run rejected for its --size did not write a.png.
    EXPECT_FALSE(QFile::exists(PathOf("a.png")));
}

// The windowless modes start in a process that never loads the widget and printing libraries:
// the window is a program of its own. The SVG is the core's own writing, without Qt's.
TEST_F(CommandLineTest, TheProgramNeedsNoWidgetPrintingOrSvgLibrary)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(ZRV_APP_PATH)});
    ASSERT_TRUE(readelf.waitForFinished(20000)) << "readelf (binutils) missing?";
    const QByteArray strDynamic = readelf.readAllStandardOutput();
    // readelf -d shows each needed library as [name]; the leading "[" keeps the match to the start
    // of a library name.
    EXPECT_TRUE(strDynamic.contains("[libQt6Gui.so")) << strDynamic.toStdString();
    EXPECT_FALSE(strDynamic.contains("[libQt6Widgets.so"));
    EXPECT_FALSE(strDynamic.contains("[libQt6PrintSupport.so"));
    EXPECT_FALSE(strDynamic.contains("[libQt6Svg.so"));
}

// An SVG is written without a GUI application, a platform plugin or the font configuration:
// the loader sees no plugin and fontconfig, pointed at a file that is not there, never
// complains. Text that XML gives a meaning to, or that lies beyond ASCII, comes back as it was:
// the test's comment, and its file name in the legend of the overlay.
TEST_F(CommandLineTest, SvgNeedsNoPlatformOrFontsAndHoldsAnyText)
{
    // The file name holds & and <>, and the comment holds quotes, & and <> and the byte 0xB0. The
    // byte must come back as the single character U+00B0.
    const QString strTest = Write(QStringLiteral("wing & <flap>.ZRV"),
                                  "ZRV\r\nUnits= English\r\nCd Area = 1.000000 sq.in.\r\n"
                                  "Comment Text=\r\n[\r\nFlap \"down\" & <out> at 20\xB0\r\n"
                                  "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n]\r\n"
                                  "Wind, Lift, Drag=\r\n[\r\n+10, +0.100000, +0.050000\r\n"
                                  "+20.5, +0.300000, +0.120000\r\n]\r\n");
    QProcessEnvironment env = WindowlessEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    // LD_DEBUG=files makes the dynamic loader log each library it loads to stderr, where the
    // checks below look for a platform plugin folder.
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    // Points at a file that is never written, so fontconfig, if it were used, would complain on
    // stderr.
    env.insert(QStringLiteral("FONTCONFIG_FILE"), PathOf(QStringLiteral("no-fonts.conf")));
    const QString strOut = PathOf(QStringLiteral("run.svg"));
    // The file is overlaid on itself so that its name appears in the legend.
    const CProgramRun run = RunProgram(
        {QStringLiteral("--export"), strOut, QStringLiteral("--overlay"), strTest, strTest}, env,
        30000);
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_FALSE(run.m_strErr.contains("/platforms/")) << "a platform plugin was loaded";
    EXPECT_FALSE(run.m_strErr.contains("Fontconfig")) << run.m_strErr.toStdString();

    QFile svg(strOut);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(svg.readAll());
    QStringList astrTexts;
    // Collects the text of every text element; readElementText resolves entities, so the
    // comparisons below see the characters as written.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QStringLiteral("text"))
            astrTexts << xml.readElementText();
    // An error-free parse shows that the writer escaped & and < in both names.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(astrTexts.contains(QStringLiteral("wing & <flap>.ZRV")))
        << astrTexts.join('|').toStdString();
    EXPECT_TRUE(astrTexts.contains(QStringLiteral("Flap \"down\" & <out> at 20\u00B0")))
        << astrTexts.join('|').toStdString();
}

// A program copied without its window program still does its windowless work, and for the
// window says what is missing instead of failing silently.
TEST_F(CommandLineTest, WithoutTheWindowProgramTheWindowSaysWhatIsMissing)
{
    // The copy sits in the test folder, where the window program's relative path
    // lib/zorvantellique/zorvantellique does not exist.
    const QString strAlone = PathOf(QStringLiteral("zorvantellique"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZRV_APP_PATH), strAlone));
    QProcess program;
    program.setProcessEnvironment(WindowlessEnvironment());
    program.start(strAlone, {QStringLiteral("--version")});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
    // A test file with no export option asks for the window, so this run needs the separate window
    // program and must report that it is missing.
    program.start(strAlone, {m_strTest});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(program.readAllStandardError(),
              "zorvantellique: cannot find the window program (lib/zorvantellique/"
              "zorvantellique)\n");
}
