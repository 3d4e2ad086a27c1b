/*
 * Tracks one left-button press: Press records where it went down, Move turns it into a drag once
 * the pointer strays DRAG_DISTANCE along either axis, and Release or DoubleClick ends it.
 */
#include "view/PointerGesture.h"

#include <cstdlib>

void CPointerGesture::Press(CPoint pt)
{
    m_ptPress = pt;
    m_bPressed = true;
    m_bDragging = false;
}

bool CPointerGesture::Move(CPoint pt)
{
    if (m_bPressed && !m_bDragging)
        m_bDragging = std::abs(pt.x - m_ptPress.x) >= DRAG_DISTANCE ||
                      std::abs(pt.y - m_ptPress.y) >= DRAG_DISTANCE;
    return m_bDragging;
}

CPointerGesture::EEnd CPointerGesture::Release(CPoint pt)
{
    if (!m_bPressed)
        return EEnd::None;
    // The release point counts as a last move, so a release 8 pixels away is a drag even with no
    // move before it.
    Move(pt);
    m_bPressed = false;
    m_bLastWasDrag = m_bDragging;
    m_bDragging = false;
    return m_bLastWasDrag ? EEnd::Drag : EEnd::Click;
}

bool CPointerGesture::DoubleClick(CPoint pt)
{
    if (m_bLastWasDrag)
    {
        Press(pt);
        return false;
    }
    // The second release of a double-click ends nothing.
    m_bPressed = false;
    return true;
}
