/*
 * Pairs two arrow buttons with a part list. Each update turns their clicks into the list's scroll
 * calls, at most one row per arrow per update.
 */
#include "frontend/ListArrows.h"

#include "frontend/PartList.h"

ListArrows::ListArrows(Cursor* p_pCursor) : m_up(p_pCursor), m_down(p_pCursor)
{
    m_up.LoadImages("art\\up_arrow_button_up.bmp", "art\\up_arrow_button_down.bmp");
    m_down.LoadImages("art\\down_arrow_button_up.bmp", "art\\down_arrow_button_down.bmp");
    m_up.SetSize(80, 15);
    m_down.SetSize(80, 15);
}

void ListArrows::Update(PartList& p_list, float p_dt)
{
    int clicks = Button::NO_CLICK;
    m_up.Update(p_dt);
    m_up.WasClicked(&clicks);
    // Any click kind other than NO_CLICK scrolls once, so a double click moves one row, as a
    // single click does.
    if (clicks != Button::NO_CLICK)
        p_list.ScrollUp();
    // Both arrows can act in the same update, scrolling up and then down.
    m_down.Update(p_dt);
    m_down.WasClicked(&clicks);
    if (clicks != Button::NO_CLICK)
        p_list.ScrollDown();
}

void ListArrows::Draw()
{
    m_up.Draw();
    m_down.Draw();
}

void ListArrows::SetPositions(int p_upX, int p_upY, int p_downX, int p_downY)
{
    m_up.SetPosition(static_cast<float>(p_upX), static_cast<float>(p_upY));
    m_down.SetPosition(static_cast<float>(p_downX), static_cast<float>(p_downY));
}
