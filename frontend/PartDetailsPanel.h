#pragma once

#include "engine/widgets/StaticBox.h"
#include "frontend/PartInfoPanel.h"
#include "frontend/ShopPanel.h"

class InventoryPanel;
class Part;

// The shop's details panel: the name, price, kind and figures of the part
// last clicked in the inventory or in a shop category. It opens on the
// "Cargo Hull" and takes no drops.
class PartDetailsPanel : public ShopPanel
{
public:
    explicit PartDetailsPanel(InventoryPanel* p_inventory);

    // Shows the catalogue's part of that name and kind; a part the
    // catalogue lacks changes nothing. (p_fromInventory is not used: both
    // lists show a part the same way.)
    void SetPart(const char* p_name, int p_kind, bool p_fromInventory);

    void Update(float p_dt) override;
    void Draw() override;
    void SetPosition(int p_x, int p_y) override;

    // What is shown
    int GetKind() const { return m_kind; }
    const PartInfoPanel& GetInfo() const { return m_info; }

private:
    StaticBox m_frame;
    const Part* m_pPart;
    int m_kind;
    // The inventory the shop gives the panel; kept for the shop's wiring,
    // though nothing the panel does reads it.
    [[maybe_unused]] InventoryPanel* m_pInventory;
    PartInfoPanel m_info;
};
