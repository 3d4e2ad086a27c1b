/*
 * Runs a private Xvfb display for the end-to-end tests and drives the windows on it. Start
 * launches the server and records its display name, and every other call needs that name, so Start
 * must succeed first. XDoTool runs xdotool against the display; WindowNamed and TypeKeys are built
 * on it. Close and WindowClass instead each open their own Xlib connection and close it before
 * returning, so no connection is kept between calls. The destructor ends the server.
 */
#include "XServer.h"

#include "SimProcess.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>

// Xlib last: its macros (None, Status, Bool) would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

CXServer::~CXServer()
{
    EndProcess(m_xvfb);
}

bool CXServer::Start()
{
    // Xvfb picks a free display and writes its number to the descriptor given.
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (!m_xvfb.waitForStarted(5000))
        return false;
    QByteArray number;
    QDeadlineTimer deadline(10000);
    // Stops at the newline, after 10 s, or when the server exits.
    while (!number.contains('\n') && !deadline.hasExpired() && m_xvfb.state() == QProcess::Running)
    {
        m_xvfb.waitForReadyRead(100);
        number += m_xvfb.readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return false;
    // For example, "99\n" becomes ":99".
    m_strDisplay = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return true;
}

void CXServer::Kill()
{
    m_xvfb.kill();
    m_xvfb.waitForFinished(5000);
}

QString CXServer::XDoTool(const QStringList& astrArguments, int nMs) const
{
    QProcess xdotool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_strDisplay);
    xdotool.setProcessEnvironment(env);
    xdotool.start(QStringLiteral("xdotool"), astrArguments);
    // A run that times out is ended, and whatever output it gave so far is still returned.
    if (!xdotool.waitForFinished(nMs))
        EndProcess(xdotool);
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput());
}

unsigned long CXServer::WindowNamed(const QString& strPattern, int nCount, int nMs) const
{
    QDeadlineTimer deadline(nMs);
    do
    {
        const QStringList astrIds = XDoTool({"search", "--onlyvisible", "--name", strPattern})
                                        .split('\n', Qt::SkipEmptyParts);
        // The largest matching id is taken as the newest window. 0 means nothing matched within
        // nMs.
        if (astrIds.size() >= nCount)
        {
            unsigned long nNewest = 0;
            for (const QString& strId : astrIds)
                nNewest = std::max(nNewest, strId.toULong());
            return nNewest;
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return 0;
}

bool CXServer::TypeKeys(unsigned long nWindow, const QStringList& astrKeys) const
{
    if (nWindow == 0)
        return false;
    // --sync waits until the window has the focus, so the keys go to it.
    XDoTool({"windowfocus", "--sync", QString::number(nWindow)});
    XDoTool(QStringList{"key", "--delay", "50"} + astrKeys);
    return true;
}

bool CXServer::Close(unsigned long nWindow) const
{
    ::Display* pDisplay = XOpenDisplay(m_strDisplay.toLocal8Bit().constData());
    if (pDisplay == nullptr)
        return false;
    XEvent event = {};
    // A WM_PROTOCOLS message carrying WM_DELETE_WINDOW asks the window's client to close it, as a
    // window manager's close button would.
    event.xclient.type = ClientMessage;
    event.xclient.window = nWindow;
    event.xclient.message_type = XInternAtom(pDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(pDisplay, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool bSent = XSendEvent(pDisplay, nWindow, False, NoEventMask, &event) != 0;
    // The event is flushed to the server before the connection closes.
    XSync(pDisplay, False);
    XCloseDisplay(pDisplay);
    return bSent;
}

QString CXServer::WindowClass(unsigned long nWindow) const
{
    ::Display* pDisplay = XOpenDisplay(m_strDisplay.toLocal8Bit().constData());
    if (pDisplay == nullptr)
        return QString();
    QString strClass;
    XClassHint hint = {};
    // XGetClassHint allocates both strings, so both are freed with XFree.
    if (XGetClassHint(pDisplay, nWindow, &hint) != 0)
    {
        strClass = QString::fromLocal8Bit(hint.res_class);
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    XCloseDisplay(pDisplay);
    return strClass;
}
