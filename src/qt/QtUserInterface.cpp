#include "qt/QtUserInterface.h"

#include "view/CZRVView.h"
#include "qt/Artwork.h"
#include "qt/HelpWindow.h"
#include "qt/MainFrame.h"
#include "qt/QtDialogHost.h"
#include "qt/SplashScreen.h"
#include "qt/PlotWindow.h"
#include "qt/SweepResultsWindow.h"
#include "qt/TimePlotWindow.h"

#include <QApplication>
#include <QMessageBox>

namespace
{
const QString kTitle = QStringLiteral("Zorvantellique");

// A window the user asked for comes up in front of the others, with the keyboard, whether it
// was new, hidden or behind another.
void BringToFront(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

struct CButtonSet
{
    QMessageBox::StandardButtons m_buttons;
    QMessageBox::StandardButton m_default; // the first button, as on the desktop it stands for
    QMessageBox::StandardButton m_escape;  // what Esc and closing the box answer
};

CButtonSet ButtonSet(unsigned nType)
{
    switch (nType & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case MB_YESNOCANCEL:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                QMessageBox::Cancel};
    case MB_YESNO:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    case MB_RETRYCANCEL:
        return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel};
    default:
        return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    }
}

QMessageBox::Icon Icon(unsigned nType)
{
    switch (nType & MB_ICONMASK)
    {
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

// Line breaks come as "\r", "\n" or both; a plain-text label breaks only at "\n".
QString DisplayText(const std::string& strText)
{
    QString str = QString::fromStdString(strText);
    str.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    str.replace('\r', '\n');
    return str;
}

int Result(int nButton)
{
    switch (nButton)
    {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Retry:
        return IDRETRY;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}
} // namespace

CQtUserInterface::CQtUserInterface()
{
    // Every window of the program, and the About box, shows the program's icon.
    QApplication::setWindowIcon(AppIcon());
}
CQtUserInterface::~CQtUserInterface() = default;

int CQtUserInterface::MessageBox(const std::string& strText, unsigned nType)
{
    const CButtonSet set = ButtonSet(nType);
    // Over the dialog that asks, if any, else over the main window.
    QWidget* pParent = QApplication::activeModalWidget();
    QMessageBox box(Icon(nType), kTitle, DisplayText(strText), set.m_buttons,
                    pParent != nullptr ? pParent : m_pMainWindow.get());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(set.m_default);
    box.setEscapeButton(set.m_escape);
    return Result(box.exec());
}

bool CQtUserInterface::CreateMainWindow(std::unique_ptr<CView> pView)
{
    m_pMainWindow = std::make_unique<CMainFrame>(std::move(pView));
    m_pMainWindow->show();
    // The view's window has its size now; the view starts its first, empty test.
    m_pMainWindow->View().OnInitialUpdate();
    return true;
}

void CQtUserInterface::ShowHelp()
{
    if (!m_pHelpWindow)
        m_pHelpWindow = std::make_unique<CHelpWindow>();
    BringToFront(*m_pHelpWindow);
}

std::unique_ptr<ISplashWindow> CQtUserInterface::CreateSplash()
{
    return std::make_unique<CSplashScreen>(m_pMainWindow.get());
}

int CQtUserInterface::RunModal(CDialog& dlg)
{
    CQtDialogHost host(dlg, m_pMainWindow.get());
    return host.Run();
}

void CQtUserInterface::SetStatusText(const QString& strText)
{
    if (m_pMainWindow)
        m_pMainWindow->SetMessageText(strText);
}

void CQtUserInterface::ShowPlot(CZRVView& view)
{
    if (m_pPlot == nullptr)
        m_pPlot = std::make_unique<CPlotWindow>(view, m_pMainWindow.get());
    BringToFront(*m_pPlot);
}

void CQtUserInterface::ShowTimePlot(const CZRVView& view)
{
    if (m_pTimePlot == nullptr)
        m_pTimePlot = std::make_unique<CTimePlotWindow>(view, m_pMainWindow.get());
    BringToFront(*m_pTimePlot);
}

void CQtUserInterface::ShowSweepResults(const CSweepTable& table)
{
    if (m_pSweepResults == nullptr)
        m_pSweepResults = std::make_unique<CSweepResultsWindow>(m_pMainWindow.get());
    m_pSweepResults->SetTable(table);
    BringToFront(*m_pSweepResults);
}
