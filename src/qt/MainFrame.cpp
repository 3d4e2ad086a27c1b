/*
 * Builds the main window around the view: menu, toolbar, window-wide keys, status bar panes and
 * two docks, each wired to the view widget's callbacks or to m_fnCommand. Every menu, toolbar and
 * key action sends its command id through m_fnCommand to OnCommand, which offers it to theApp
 * first and handles printing, the toolbar switch and exit itself. Actions are kept by id in
 * m_mapActions, so the toolbar reuses a menu item's action and the dock switches can be checked
 * when the view shows or hides a dock. The window is placed at construction and again at its first
 * show, once border sizes are known.
 */
#include "qt/MainFrame.h"

#include "app/FramePlacement.h"
#include "app/Resources.h"
#include "app/ZRVApp.h"
#include "base/CommandIds.h"
#include "platform/View.h"
#include "qt/Artwork.h"
#include "qt/DataTableDock.h"
#include "qt/OverlayMenu.h"
#include "qt/QtDialogHost.h"
#include "qt/QtViewWidget.h"
#include "view/CZRVView.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
const QString kTitle = QString::fromLatin1(APP_TITLE);
constexpr int PRINT_DPI = 300;

// The accelerator table's virtual-key codes as Qt keys; letters and digits are the same.
int QtKey(int nKey)
{
    switch (nKey)
    {
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_UP:
        return Qt::Key_Up;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        // F1 to F24 map by offset: VK_F1 + 4 gives Qt::Key_F5.
        if (nKey >= VK_F1 && nKey < VK_F1 + 24)
            return Qt::Key_F1 + (nKey - VK_F1);
        return nKey;
    }
}

QKeySequence KeyOf(const CAccelerator& accel)
{
    // Each flag adds its modifier: FCONTROL | FSHIFT with the key 'S' gives Ctrl+Shift+S.
    Qt::KeyboardModifiers modifiers;
    if (accel.m_nModifiers & FSHIFT)
        modifiers |= Qt::ShiftModifier;
    if (accel.m_nModifiers & FCONTROL)
        modifiers |= Qt::ControlModifier;
    if (accel.m_nModifiers & FALT)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(QtKey(accel.m_nKey))));
}

QString Latin1(const char* psz)
{
    // A null text becomes an empty string, so a command with no prompt or tip gets none.
    return psz != nullptr ? QString::fromLatin1(psz) : QString();
}
} // namespace

CMainFrame::CMainFrame(std::unique_ptr<CView> pView)
    : m_pView(std::move(pView)), m_pPrinter(std::make_unique<QPrinter>())
{
    // Every action built below calls m_fnCommand, not OnCommand directly.
    m_fnCommand = [this](int nId) { OnCommand(nId); };
    // Fine enough for one-pixel lines, small enough for a page image (A4: 2480 x 3508).
    m_pPrinter->setResolution(PRINT_DPI);
    setWindowTitle(kTitle);
    setWindowIcon(AppIcon());
    m_pViewWidget = new CQtViewWidget(m_pView.get(), this);
    // These callbacks use m_pZeroPane, m_pGainPane and m_pCursorPane, which BuildStatusBar sets
    // further down.
    m_pViewWidget->m_fnStatus = [this](const std::string& strText) {
        SetMessageText(QString::fromStdString(strText));
    };
    m_pViewWidget->m_fnZeroIndicator = [this](bool bHeld) {
        // A pane shows its own name ("ZERO", "CAL") when on and nothing when off.
        m_pZeroPane->setText(bHeld ? m_pZeroPane->objectName() : QString());
    };
    m_pViewWidget->m_fnGainIndicator = [this](bool bApplied) {
        m_pGainPane->setText(bApplied ? m_pGainPane->objectName() : QString());
    };
    m_pViewWidget->m_fnCursorText = [this](const std::string& strText) {
        m_pCursorPane->setText(QString::fromStdString(strText));
    };
    setCentralWidget(m_pViewWidget);
    // BuildMenu comes first: it makes the actions the toolbar reuses, and the toolbar and dock
    // steps look up the ID_VIEW_TOOLBAR, ID_VIEW_ANALYSIS and ID_VIEW_DATA_TABLE actions and use
    // them without a null check.
    BuildMenu();
    BuildToolBar();
    BuildAccelerators();
    BuildStatusBar();
    BuildAnalysisDock();
    BuildDataTableDock();
    Place();
}

CMainFrame::~CMainFrame()
{
    // The view's window goes before the view it shows.
    delete m_pViewWidget;
}

void CMainFrame::Place()
{
    // The placement is for the whole window, caption and borders included; their size is
    // known once the window is shown, so this runs again then.
    const QRect rcScreen = QGuiApplication::primaryScreen()->geometry();
    const CRect rc = FramePlacement(rcScreen.width(), rcScreen.height());
    // Example: a placement of 1200 x 800 with 8-pixel side borders and a 30-pixel caption gives
    // borders of 16 x 38, so the client area is resized to 1184 x 762.
    const QSize sizeBorders = frameGeometry().size() - geometry().size();
    move(rcScreen.left() + rc.left, rcScreen.top() + rc.top);
    resize(rc.Width() - sizeBorders.width(), rc.Height() - sizeBorders.height());
}

void CMainFrame::showEvent(QShowEvent* pEvent)
{
    QMainWindow::showEvent(pEvent);
    // Only the first show places the window, so a later show leaves it where the user moved it.
    if (!m_bPlaced)
    {
        m_bPlaced = true;
        Place();
        UpdateLockIndicators();
    }
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    // With no m_fnCanClose set, the close goes ahead; when it returns false the event is ignored
    // and the window stays.
    if (m_fnCanClose && !m_fnCanClose())
    {
        pEvent->ignore();
        return;
    }
    QMainWindow::closeEvent(pEvent);
    // The application quits only when the base class accepted the close.
    if (pEvent->isAccepted())
        QCoreApplication::quit();
}

QAction* CMainFrame::MakeCommandAction(int nId, const QString& strText)
{
    auto* pAction = new QAction(strText, this);
    pAction->setObjectName(CQtDialogHost::ControlName(nId));
    pAction->setStatusTip(Latin1(CommandPrompt(nId)));
    pAction->setToolTip(Latin1(CommandTip(nId)));
    // The icon set later for a toolbar button then shows only on the toolbar.
    pAction->setIconVisibleInMenu(false);
    connect(pAction, &QAction::triggered, this, [this, nId] { m_fnCommand(nId); });
    // A second action for the same id replaces the map entry; the first one stays and still sends
    // its command.
    m_mapActions[nId] = pAction;
    return pAction;
}

QAction* CMainFrame::CommandAction(int nId) const
{
    auto it = m_mapActions.find(nId);
    // Null for an id with no action.
    return it != m_mapActions.end() ? it->second : nullptr;
}

void CMainFrame::BuildMenu()
{
    for (const CMenuPopup& popup : MainMenu())
    {
        QMenu* pMenu = menuBar()->addMenu(Latin1(popup.m_pszTitle));
        // Closing a menu leaves the idle text, as pointing away from an item does.
        connect(pMenu, &QMenu::aboutToHide, this, [this] { SetMessageText(READY_TEXT); });
        for (const CMenuItem& item : popup.m_aItems)
        {
            // An id of 0 marks a separator.
            if (item.m_nId == 0)
                pMenu->addSeparator();
            else
                pMenu->addAction(MakeCommandAction(item.m_nId, Latin1(item.m_pszText)));
        }
        // Only the popup holding the Overlay Set action gets the overlay items; the first callback
        // gives the view's graph, or null when the view is not a CZRVView.
        if (CommandAction(ID_OVERLAY_SET) != nullptr &&
            pMenu->actions().contains(CommandAction(ID_OVERLAY_SET)))
            AttachOverlayItems(
                pMenu,
                [this]() -> const CRunTable* {
                    const auto* pView = dynamic_cast<const CZRVView*>(m_pView.get());
                    return pView != nullptr ? &pView->Graph() : nullptr;
                },
                [this](int nId) { m_fnCommand(nId); });
    }
    QAction* pToolbarSwitch = CommandAction(ID_VIEW_TOOLBAR);
    pToolbarSwitch->setCheckable(true);
    // Checked at the start because the toolbar starts shown; visibilityChanged keeps it in step
    // afterwards.
    pToolbarSwitch->setChecked(true);
}

void CMainFrame::BuildToolBar()
{
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setObjectName(CQtDialogHost::ControlName(AFX_IDW_TOOLBAR));
    m_pToolBar->setIconSize(QSize(TOOLBAR_IMAGE_SIZE, TOOLBAR_IMAGE_SIZE));
    m_pToolBar->setMovable(true);
    m_pToolBar->setFloatable(true);
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    // Counts buttons only, not separators, so the nth button takes the nth toolbar image.
    int nImage = 0;
    for (int nId : ToolbarButtons())
    {
        if (nId == 0)
        {
            m_pToolBar->addSeparator();
            continue;
        }
        QAction* pAction = CommandAction(nId);
        if (pAction == nullptr) // a button with no menu item (Help contents)
            pAction = MakeCommandAction(nId, Latin1(CommandTip(nId)));
        pAction->setIcon(QIcon(ToolbarImage(nImage++)));
        m_pToolBar->addAction(pAction);
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    // Keeps the menu check in step however the toolbar is shown or hidden.
    connect(m_pToolBar, &QToolBar::visibilityChanged, this,
            [this](bool bVisible) { CommandAction(ID_VIEW_TOOLBAR)->setChecked(bVisible); });
}

void CMainFrame::BuildAccelerators()
{
    // Keys of the whole main window, not of a dialog above it: a bare letter typed into a
    // dialog's field stays a letter.
    for (const CAccelerator& accel : Accelerators())
    {
        auto* pAction = new QAction(this);
        pAction->setShortcut(KeyOf(accel));
        pAction->setShortcutContext(Qt::WindowShortcut);
        // Named after the command, for example "key" followed by the id.
        pAction->setObjectName(QStringLiteral("key%1").arg(accel.m_nId));
        const int nId = accel.m_nId;
        connect(pAction, &QAction::triggered, this, [this, nId] { m_fnCommand(nId); });
        addAction(pAction);
    }
}

void CMainFrame::BuildStatusBar()
{
    QStatusBar* pStatusBar = statusBar();
    pStatusBar->setObjectName(CQtDialogHost::ControlName(AFX_IDW_STATUS_BAR));
    // Each pane is named after the text it shows when on, and is wide enough for it.
    auto fnAddPane = [this, pStatusBar](const QString& strName) {
        auto* pPane = new QLabel(this);
        pPane->setObjectName(strName);
        pPane->setAlignment(Qt::AlignCenter);
        // Wide enough for the name and two spaces, so the pane keeps its width while its text
        // comes and goes.
        pPane->setMinimumWidth(pPane->fontMetrics().horizontalAdvance(strName + "  "));
        pPane->setFrameShape(QFrame::Panel);
        pPane->setFrameShadow(QFrame::Sunken);
        pStatusBar->addPermanentWidget(pPane);
        return pPane;
    };
    // Empty until the pointer is over the plot; it takes the width of its text.
    m_pCursorPane = new QLabel(this);
    m_pCursorPane->setFrameShape(QFrame::Panel);
    m_pCursorPane->setFrameShadow(QFrame::Sunken);
    pStatusBar->addPermanentWidget(m_pCursorPane);
    m_pZeroPane = fnAddPane(QStringLiteral("ZERO"));
    m_pGainPane = fnAddPane(QStringLiteral("CAL"));
    const QString astrPanes[] = {QStringLiteral("CAP"), QStringLiteral("NUM"),
                                 QStringLiteral("SCRL")};
    // The order CAP, NUM, SCRL matches abOn in UpdateLockIndicators.
    for (int i = 0; i < 3; ++i)
        m_apLockPanes[i] = fnAddPane(astrPanes[i]);
    SetMessageText(READY_TEXT);
}

void CMainFrame::BuildAnalysisDock()
{
    // The view says when the panel shows, so it closes only through View, Analysis.
    m_pAnalysisDock = new QDockWidget(QStringLiteral("Analysis"), this);
    m_pAnalysisDock->setObjectName(QStringLiteral("analysis"));
    m_pAnalysisDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* pPanel = new QWidget(m_pAnalysisDock);
    auto* pLayout = new QVBoxLayout(pPanel);
    auto* pText = new QPlainTextEdit(pPanel);
    pText->setReadOnly(true);
    pText->setLineWrapMode(QPlainTextEdit::NoWrap);
    pText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* pCopy = new QPushButton(QStringLiteral("&Copy"), pPanel);
    pCopy->setObjectName(QStringLiteral("copy"));
    connect(pCopy, &QPushButton::clicked, pText,
            [pText] { QGuiApplication::clipboard()->setText(pText->toPlainText()); });
    auto* pFits = new QCheckBox(QStringLiteral("Show fits"), pPanel);
    pFits->setObjectName(QStringLiteral("fits"));
    pFits->setToolTip(Latin1(CommandPrompt(ID_VIEW_SHOW_FITS)));
    // Each toggle sends the command once; the box's state itself is not passed on.
    connect(pFits, &QCheckBox::toggled, this, [this] { m_fnCommand(ID_VIEW_SHOW_FITS); });
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(pFits);
    pButtons->addStretch();
    pButtons->addWidget(pCopy);
    pLayout->addWidget(pText);
    pLayout->addLayout(pButtons);
    m_pAnalysisDock->setWidget(pPanel);
    addDockWidget(Qt::RightDockWidgetArea, m_pAnalysisDock);
    m_pAnalysisDock->hide();

    QAction* pSwitch = CommandAction(ID_VIEW_ANALYSIS);
    pSwitch->setCheckable(true);
    // The view decides whether the panel shows; the menu check follows it.
    m_pViewWidget->m_fnShowAnalysis = [this, pSwitch](bool bShown) {
        m_pAnalysisDock->setVisible(bShown);
        pSwitch->setChecked(bShown);
    };
    m_pViewWidget->m_fnAnalysisText = [pText](const std::string& strText) {
        // The text keeps its place when it is made again while the user reads it.
        const int nScroll = pText->verticalScrollBar()->value();
        pText->setPlainText(QString::fromStdString(strText));
        pText->verticalScrollBar()->setValue(nScroll);
    };
}

void CMainFrame::BuildDataTableDock()
{
    // The dock sends the user's row selections straight to the view.
    m_pDataTableDock = new CDataTableDock(*m_pView, this);
    addDockWidget(Qt::RightDockWidgetArea, m_pDataTableDock);
    m_pDataTableDock->hide();
    QAction* pSwitch = CommandAction(ID_VIEW_DATA_TABLE);
    pSwitch->setCheckable(true);
    m_pViewWidget->m_fnShowDataTable = [this, pSwitch](bool bShown) {
        m_pDataTableDock->setVisible(bShown);
        pSwitch->setChecked(bShown);
    };
    // The dock shares the view's table rather than copying its rows.
    m_pViewWidget->m_fnDataTable = [this](std::shared_ptr<const ITextTable> pTable) {
        m_pDataTableDock->SetTable(std::move(pTable));
    };
    m_pViewWidget->m_fnSelectDataRows = [this](int nFirst, int nLast) {
        m_pDataTableDock->SelectRows(nFirst, nLast);
    };
}

void CMainFrame::UpdateLockIndicators()
{
    // Read again at the first show, at each window activation and at each release of a lock key.
    const bool abOn[] = {m_locks.CapsLock(), m_locks.NumLock(), m_locks.ScrollLock()};
    for (int i = 0; i < 3; ++i)
        m_apLockPanes[i]->setText(abOn[i] ? m_apLockPanes[i]->objectName() : QString());
}

void CMainFrame::keyReleaseEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        UpdateLockIndicators();
        break;
    default:
        break;
    }
    // The base class still gets every key release.
    QMainWindow::keyReleaseEvent(pEvent);
}

void CMainFrame::SetMessageText(const QString& strText)
{
    statusBar()->showMessage(strText);
}

QString CMainFrame::MessageText() const
{
    return statusBar()->currentMessage();
}

bool CMainFrame::event(QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::StatusTip: {
        // The prompt of the item or button under the pointer; none there means idle.
        const QString strTip = static_cast<QStatusTipEvent*>(pEvent)->tip();
        SetMessageText(strTip.isEmpty() ? QString::fromLatin1(READY_TEXT) : strTip);
        // Handled here alone, so the base class never shows an empty tip over the idle text.
        return true;
    }
    case QEvent::WindowActivate:
        UpdateLockIndicators();
        break;
    default:
        break;
    }
    return QMainWindow::event(pEvent);
}

void CMainFrame::OnCommand(int nId)
{
    // theApp gets the command first; when it handles it, none of the cases below runs.
    if (theApp.OnCmdMsg(nId))
        return;
    switch (nId)
    {
    case ID_FILE_PRINT:
        OnFilePrint();
        break;
    case ID_FILE_PRINT_PREVIEW:
        OnFilePrintPreview();
        break;
    case ID_FILE_PRINT_SETUP:
        OnFilePrintSetup();
        break;
    case ID_VIEW_TOOLBAR:
        OnViewToolbar();
        break;
    case ID_APP_EXIT:
        // Goes through closeEvent, so m_fnCanClose can still refuse.
        close();
        break;
    default: // the edit and pane keys: no handler anywhere
        break;
    }
}

void CMainFrame::OnViewToolbar()
{
    // Hiding or showing the toolbar also fires visibilityChanged, which sets the same check state.
    m_pToolBar->setVisible(!m_pToolBar->isVisible());
    CommandAction(ID_VIEW_TOOLBAR)->setChecked(m_pToolBar->isVisible());
}
