/*
 * Gives a menu a part that is rebuilt each time it is about to open. The actions the menu holds at
 * attach time are taken as fixed, so this must be called after they are added. On each opening,
 * every action after them is removed, and then the graph's overlays are listed again from fnTable.
 * Each overlay gets a submenu whose items send their commands through fnCommand.
 */
#include "qt/OverlayMenu.h"

#include "base/CommandIds.h"
#include "model/RunTable.h"
#include "qt/QtDialogHost.h"

#include <QMenu>

namespace
{
// What a menu shows of a name: an ampersand is itself, not a mnemonic.
QString MenuText(const std::string& strName)
{
    // Doubling each ampersand lets a name such as "A&B.csv" show as written, instead of
    // underlining B as a mnemonic.
    return QString::fromStdString(strName).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

void AttachOverlayItems(QMenu* pMenu, std::function<const CRunTable*()> fnTable,
                        std::function<void(int)> fnCommand)
{
    const qsizetype nFixed = pMenu->actions().size();
    QObject::connect(pMenu, &QMenu::aboutToShow, pMenu, [pMenu, nFixed, fnTable, fnCommand] {
        const QList<QAction*> apActions = pMenu->actions();
        // This also removes the separator added last time, not just the submenus.
        for (qsizetype i = nFixed; i < apActions.size(); ++i)
        {
            // Deletion is deferred to the event loop, and a submenu goes with its own menu object.
            pMenu->removeAction(apActions[i]);
            if (QMenu* pSub = apActions[i]->menu())
                pSub->deleteLater();
            else
                apActions[i]->deleteLater();
        }
        const CRunTable* pTable = fnTable();
        // A missing table or no overlays leaves only the fixed items, without a trailing
        // separator.
        if (pTable == nullptr || OverlayCount(*pTable) == 0)
            return;
        pMenu->addSeparator();
        // The shown number counts only overlays that exist, so overlays 0 and 3 appear as "&1" and
        // "&2". Object names and command ids keep the real indices 0 and 3.
        int nShownNumber = 0;
        for (int nOverlay = 0; nOverlay < MAX_OVERLAYS; ++nOverlay)
        {
            if (!HasOverlay(*pTable, nOverlay))
                continue;
            QMenu* pSub = pMenu->addMenu(QStringLiteral("&%1 %2")
                                             .arg(++nShownNumber)
                                             .arg(MenuText(OverlayName(*pTable, nOverlay))));
            pSub->setObjectName(QStringLiteral("overlay%1").arg(nOverlay));
            // The submenu is the connection's context, so the command connection ends when the
            // submenu is deleted on the next opening.
            auto fnAdd = [pSub, fnCommand](const QString& strText, int nId) {
                QAction* pAction = pSub->addAction(strText);
                pAction->setObjectName(CQtDialogHost::ControlName(nId));
                QObject::connect(pAction, &QAction::triggered, pSub,
                                 [fnCommand, nId] { fnCommand(nId); });
                return pAction;
            };
            QAction* pShown = fnAdd(QStringLiteral("&Shown"), ID_OVERLAY_SHOW_FIRST + nOverlay);
            pShown->setCheckable(true);
            pShown->setChecked(IsOverlayShown(*pTable, nOverlay));
            fnAdd(QStringLiteral("&Remove"), ID_OVERLAY_REMOVE_FIRST + nOverlay);
        }
    });
}
