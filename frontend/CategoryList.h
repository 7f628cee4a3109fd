#pragma once

#include "frontend/ListArrows.h"
#include "frontend/PartList.h"
#include "frontend/ShopPanel.h"

class DropTarget;
class PartDetailsPanel;
class PartDragLabel;
class ShopData;

// The names of one shop category, opened from the parts-for-sale panel: a
// list of 8 rows with its arrows. A name clicked shows in the details panel;
// a name dragged out is a purchase that the parts-for-sale panel settles.
class CategoryList : public ShopPanel
{
public:
    static constexpr int VISIBLE_ROWS = 8;

    CategoryList(const ShopData* p_shop, int p_category, PartDetailsPanel* p_details);

    void Update(float p_dt) override;
    void Draw() override;
    // The list at the point, the up arrow 20 above it, the down arrow 140
    // below it.
    void SetPosition(int p_x, int p_y) override;

    // Drops, as the list's
    bool FindDroppedItem(PartDragLabel** p_label, DropTarget** p_target);
    void DeleteDragLabel(PartDragLabel* p_label);

    int GetCategory() const { return m_category; }
    PartList& GetList() { return m_list; }

private:
    PartList m_list;
    ListArrows m_arrows;
    int m_category;
    PartDetailsPanel* m_pDetails;
};
