#pragma once

#include "platform/Mapping.h"

// The pointer must move this many device pixels or more from where the left button went down
// for the press to become a drag: more than a hand's tremble, and more than the distance
// within which the window system still takes a second press as a double-click.
constexpr int DRAG_DISTANCE = 8;

// Tells the left button's gestures apart on the graph: a click (press and release in place),
// a drag (press, move at least DRAG_DISTANCE, release) and a double-click. A drag is never
// taken for a double-click, nor a double-click for a drag.
class CPointerGesture
{
public:
    enum class EEnd
    {
        None,  // no press was under way
        Click, // released in place
        Drag,  // released after a drag
    };

    void Press(CPoint pt);
    // True while the press under way is a drag.
    bool Move(CPoint pt);
    EEnd Release(CPoint pt);
    // The window system's double-click at pt: true when it is one, false when the press
    // before it ended a drag, so that it is the press of a new gesture (and is taken as one).
    bool DoubleClick(CPoint pt);

    CPoint PressPoint() const { return m_ptPress; }

private:
    CPoint m_ptPress;
    bool m_bPressed = false;
    bool m_bDragging = false;
    bool m_bLastWasDrag = false;
};
