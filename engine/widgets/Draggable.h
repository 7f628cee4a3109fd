#pragma once
#include <cstdint>

#include "engine/widgets/inputobject.h"

// A widget that the player picks up with the left mouse button and carries
// with the cursor; when the button is let go it stays where it was carried
// and reports one drop. A press beside it that then moves onto it picks
// nothing up.
class Draggable : public InputObject
{
public:
    explicit Draggable(Cursor* p_pCursor);

    // Frame
    bool Update(float p_dt) override;
    // The image, where it was carried, blended; true.
    bool Draw() override;

    // Dragging
    // Whether a press at the point picks the object up: on its image.
    virtual bool HitTest(int p_x, int p_y);
    // Whether a drop happened since the last call; the drop is then taken.
    virtual bool TakeDropped();
    bool IsDragging() const { return m_dragging; }
    void SetColor(uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha);

protected:
    // Picks the object up where it stands, keeping its distance to the point.
    void GrabAt(int p_x, int p_y);

private:
    bool m_dragging;
    bool m_dropped;
    bool m_previousButton;
    int m_grabOffsetX;
    int m_grabOffsetY;
};
