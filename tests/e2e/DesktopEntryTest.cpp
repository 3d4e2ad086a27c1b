// The desktop entry names the class of the program's main window (StartupWMClass), so that a
// dock shows the running program under the entry it was started from.
#include "ProgramProcess.h"
#include "XServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// The value of the entry's StartupWMClass line; empty when it has none.
QString StartupWMClass()
{
    QFile file(QStringLiteral(ZRV_DESKTOP_ENTRY));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QByteArray strKey = "StartupWMClass=";
    while (!file.atEnd())
    {
        const QByteArray strLine = file.readLine().trimmed();
        if (strLine.startsWith(strKey))
            return QString::fromUtf8(strLine.mid(strKey.size()));
    }
    return QString();
}

} // namespace

TEST(DesktopEntryTest, StartupWMClassIsTheMainWindowsClass)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CXServer x;
    ASSERT_TRUE(x.Start()) << "Xvfb did not start";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.insert("DISPLAY", x.Display());
    env.insert("ZRV_PORTS", dir.path()); // no instrument: the window, then "not found"
    env.insert("ZRV_PROFILE", dir.filePath("Zorvantellique.ini"));
    CProgram program(env);
    // As long as the other starts without an instrument wait: a loaded machine is slow to
    // start the sanitized program.
    const unsigned long nWindow = x.WindowNamed(QStringLiteral("^Zorvantellique$"), 1, 30000);
    ASSERT_NE(nWindow, 0u) << "no main window";
    const QString strClass = StartupWMClass();
    EXPECT_FALSE(strClass.isEmpty()) << "the desktop entry has no StartupWMClass";
    EXPECT_EQ(x.WindowClass(nWindow).toStdString(), strClass.toStdString());
}
