#pragma once
#include <cstdint>

#include "engine/draw/gameobject.h"

class Cursor;
class InputSystem;

// The base of every widget: a game object that knows the mouse cursor it
// reads and always has a physical description holding its position. Menus
// update and draw widgets through the GameObject interface; a widget that
// shows and never reacts is handed a placeholder cursor it never reads.
class InputObject : public GameObject
{
public:
    // Construction: keeps the cursor (which must not be null) and creates
    // the physical description at (0, 0).
    explicit InputObject(Cursor* p_pCursor);

    // Placement
    virtual void MoveBy(float p_dx, float p_dy);

    // The cursor the widget reads
    Cursor* GetCursor() const { return m_pCursor; }

protected:
    // The cursor's point and whether mouse button 0 is down now; a widget
    // without a cursor sees (0, 0) and no button.
    bool ReadCursor(int& p_x, int& p_y) const;
    // The input system the cursor hands on, for widgets that read the
    // keyboard or the bindings; null without one (no window yet).
    InputSystem* GetInput() const;

    // Hit test shared by the widgets: the point taken as unsigned 32-bit
    // numbers, the corner cut to whole units; left <= x < left + width and
    // top <= y < top + height (the left and top edges are inside, the right
    // and bottom not).
    static bool IsInside(int p_x, int p_y, double p_left, double p_top, uint32_t p_width, uint32_t p_height);

    Cursor* m_pCursor;
};
