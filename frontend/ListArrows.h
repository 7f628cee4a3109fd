#pragma once

#include "engine/widgets/button.h"

class PartList;

// The up and down arrow buttons (80 x 15) that scroll one of the shop's part
// lists by a row per click. The panel updates and draws them only while its
// list can scroll.
class ListArrows
{
public:
    explicit ListArrows(Cursor* p_pCursor);

    // Updates both arrows and scrolls p_list on their clicks.
    void Update(PartList& p_list, float p_dt);
    void Draw();
    void SetPositions(int p_upX, int p_upY, int p_downX, int p_downY);

    Button& Up() { return m_up; }
    Button& Down() { return m_down; }

private:
    Button m_up;
    Button m_down;
};
