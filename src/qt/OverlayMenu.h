#pragma once

#include <functional>

class CRunTable;
class QMenu;

// The Overlay menu's own part below its fixed items, made again each time the menu opens: after
// a separator, one submenu per overlay on the graph, titled with its number and file name, that
// holds "&Shown" (checked while the overlay is) and "&Remove". Each item issues its command
// (ID_OVERLAY_SHOW_FIRST or ID_OVERLAY_REMOVE_FIRST plus the overlay's number) through
// fnCommand. fnTable gives the graph's table, null when there is none.
void AttachOverlayItems(QMenu* pMenu, std::function<const CRunTable*()> fnTable,
                        std::function<void(int)> fnCommand);
