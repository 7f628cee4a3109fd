/*
 * Shows one shop category's names as a scrolling part list. The constructor fills the list from
 * the shop data once. Update passes a clicked name to the details panel and drives the arrows. The
 * drop queries go straight to the list, so the owning panel can settle purchases.
 */
#include "frontend/CategoryList.h"

#include "frontend/PartDetailsPanel.h"
#include "frontend/ShopData.h"
#include "frontend/ShopScreen.h"

CategoryList::CategoryList(const ShopData* p_shop, int p_category, PartDetailsPanel* p_details)
    : m_list(ShopScreen::GetCursor()), m_arrows(ShopScreen::GetCursor()), m_category(p_category), m_pDetails(p_details)
{
    m_list.SetVisibleRows(VISIBLE_ROWS);
    // Without shop data the list stays empty; each name is added with the category as its second
    // argument.
    if (p_shop != nullptr)
        for (const std::string& name : p_shop->GetNames(p_category))
            m_list.AddItem(name.c_str(), p_category);
}

void CategoryList::Update(float p_dt)
{
    m_list.Update(p_dt);
    int kind = 0;
    const char* clicked = m_list.TakeClicked(&kind);
    if (clicked != nullptr && m_pDetails != nullptr)
        m_pDetails->SetPart(clicked, m_category, false);
    // The arrows are updated only while the list reports that it can scroll, so hidden arrows take
    // no clicks.
    if (m_list.CanScroll())
        m_arrows.Update(m_list, p_dt);
}

void CategoryList::Draw()
{
    m_list.Draw();
    if (m_list.CanScroll())
        m_arrows.Draw();
}

void CategoryList::SetPosition(int p_x, int p_y)
{
    m_list.SetPosition(static_cast<float>(p_x), static_cast<float>(p_y));
    m_arrows.SetPositions(p_x + 10, p_y - 20, p_x + 10, p_y + 140);
}

bool CategoryList::FindDroppedItem(PartDragLabel** p_label, DropTarget** p_target)
{
    return m_list.FindDroppedItem(p_label, p_target);
}

void CategoryList::DeleteDragLabel(PartDragLabel* p_label)
{
    m_list.DeleteDragLabel(p_label);
}
