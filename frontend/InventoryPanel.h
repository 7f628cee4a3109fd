#pragma once

#include "engine/widgets/DropTarget.h"
#include "engine/widgets/StaticBox.h"
#include "engine/widgets/StaticText.h"
#include "frontend/ListArrows.h"
#include "frontend/PartList.h"
#include "frontend/ShopPanel.h"

class Part;
class PartDetailsPanel;

// The pilot's spare parts in the shop, one row "(quantity) name" per cargo
// entry, 30 rows at a time. A part dropped here is stored in the cargo; a
// row dragged to another panel is handed to it (fitted or sold) and one of
// the part leaves the cargo.
class InventoryPanel : public ShopPanel, public DropTarget
{
public:
    static constexpr int VISIBLE_ROWS = 30;
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 635;

    InventoryPanel();

    void SetDetailsPanel(PartDetailsPanel* p_details);
    // Rebuilds the rows from the cargo list, newest entry first.
    void Refresh();
    // The cargo list's per-entry callback: adds the entry's row.
    void AddCargoItem(Part* p_part, int p_quantity, int p_kind);

    void Update(float p_dt) override;
    void Draw() override;
    void SetPosition(int p_x, int p_y) override;

    // On the frame.
    bool Contains(DraggableLabel* p_label) override;
    // Stores one of the part, while the pilot holds fewer than the profile
    // file can count.
    bool CanAccept(DraggableLabel* p_label) override;
    void Accept(DraggableLabel* p_label) override;

    PartList& GetList() { return m_list; }
    ListArrows& GetArrows() { return m_arrows; }

private:
    StaticBox m_frame;
    StaticText m_title;
    PartList m_list;
    ListArrows m_arrows;
    PartDetailsPanel* m_pDetails;
    StaticText m_empty;
};
