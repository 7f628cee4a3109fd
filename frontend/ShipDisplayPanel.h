#pragma once

#include "engine/widgets/DropTarget.h"
#include "engine/draw/Image.h"
#include "engine/widgets/StaticText.h"
#include "frontend/PartDragLabel.h"
#include "frontend/ShopPanel.h"

class InventoryPanel;

// The player's ship in the shop: a picture with seven part slots (hull,
// engine, shield generator and the four weapon mounts) and the ammunition
// counts. Hulls, engines, shield generators and weapons dropped on it are
// fitted, the part they replace going to the inventory; fitted weapons can
// be dragged to another mount (the two swap), to the inventory or to the
// parts for sale. The hull, engine and shield labels are never dragged.
class ShipDisplayPanel : public ShopPanel, public DropTarget
{
public:
    static constexpr int SLOTS = 7;
    static constexpr int FIRST_MOUNT = 3;
    static constexpr const char* NO_WEAPON = "No Weapon";

    explicit ShipDisplayPanel(InventoryPanel* p_inventory);

    void Update(float p_dt) override;
    void Draw() override;
    void SetPosition(int p_x, int p_y) override;

    // On the picture, for the kinds the ship has slots for (hull, engine,
    // shield generator, weapon); power plants and copilots go past it.
    bool Contains(DraggableLabel* p_label) override;
    // Fits the part, storing the one it replaces; refused while the
    // inventory has no room for that one.
    bool CanAccept(DraggableLabel* p_label) override;
    void Accept(DraggableLabel* p_label) override;

    // Writes the player's bullets, energy and missiles.
    void ShowAmmo();
    void GetSlotPosition(int p_slot, int* p_x, int* p_y) const;
    // The mount (3 to 6) nearest the point: whole-unit distances, the first
    // of equal ones.
    int NearestMount(double p_x, double p_y) const;
    // The slot a dropped part goes to; -1 for a kind the ship has no slot for.
    int SlotFor(const PartDragLabel& p_label) const;

    PartDragLabel& GetSlot(int p_slot) { return m_slots[p_slot]; }
    const char* GetAmmoText(int p_row) const { return m_ammoValues[p_row].GetText(); }

private:
    // Fits slot p_slot's part from its label's text.
    void FitSlot(int p_slot);

    Image m_background;
    PartDragLabel m_slots[SLOTS];
    StaticText m_title;
    StaticText m_ammoCaptions[3];
    StaticText m_ammoValues[3];
    int m_x;
    int m_y;
    InventoryPanel* m_pInventory;
};
