/*
 * Shows the player ship's seven part slots as drag labels and keeps them in step with the shared
 * player from ShopScreen::GetPlayer. The constructor fills the labels from the fitted parts.
 * FitSlot writes a label's text back to the player: slots 0 to 2 become part indices 0 to 2, and
 * mounts 3 to 6 become indices 5 to 8. Update moves fitted weapons: a drop on empty space or on
 * this panel swaps mounts, and a drop on another target hands the weapon over. Accept fits an
 * incoming part after sending the part it displaces to the inventory.
 */
#include "frontend/ShipDisplayPanel.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engine/draw/font.h"
#include "frontend/InventoryPanel.h"
#include "frontend/ShopScreen.h"
#include "world/parts/Engine.h"
#include "world/parts/Hull.h"
#include "world/ships/PlayerShip.h"
#include "world/parts/ShieldGenerator.h"
#include "world/weapons/Weapon.h"

namespace
{
// Slot places on the picture: hull, engine, shield generator, then the
// forward, left, right and rear mounts.
const int SLOT_OFFSETS[ShipDisplayPanel::SLOTS][2] = {{90, 135}, {90, 220},  {90, 155}, {90, 2},
                                                      {2, 100},  {220, 100}, {90, 200}};
// Row order matches the counts ShowAmmo builds: bullets, energy, missiles.
const char* const AMMO_CAPTIONS[3] = {"Bullets:", "Energy:", "Missiles:"};

// Gives an empty text, never null, for a missing part or for a part without a name.
const char* NameOf(const Part* p_part)
{
    return p_part != nullptr && p_part->GetName() != nullptr ? p_part->GetName() : "";
}

// A null text counts as an empty mount too, so Update and Accept treat both cases alike.
bool IsNoWeapon(const PartDragLabel& p_label)
{
    return p_label.GetText() == nullptr || std::strcmp(p_label.GetText(), ShipDisplayPanel::NO_WEAPON) == 0;
}
} // namespace

ShipDisplayPanel::ShipDisplayPanel(InventoryPanel* p_inventory) : m_x(0), m_y(0), m_pInventory(p_inventory)
{
    m_background.Load("art\\menu\\ship_display.bmp");
    m_title.SetFont("Tahoma", 20, Font::BOLD);
    m_title.SetText("- Your Ship -");
    for (int row = 0; row < 3; ++row)
    {
        m_ammoCaptions[row].SetFont("Tahoma", 14, Font::BOLD);
        m_ammoCaptions[row].SetText(AMMO_CAPTIONS[row]);
        m_ammoValues[row].SetFont("Tahoma", 14, 0);
    }
    // Places the labels at their offsets for now; the screen moves the panel later with another
    // SetPosition.
    SetPosition(0, 0);
    ShowAmmo();
    PlayerShip* player = ShopScreen::GetPlayer();
    m_slots[0].SetText(NameOf(player != nullptr ? player->GetHull() : nullptr));
    // Slots 0 to 2 carry the part kinds 0 to 2 and every mount carries kind 5; SlotFor maps a
    // dropped label back to a slot by these same codes.
    m_slots[0].SetPartType(0);
    m_slots[1].SetText(NameOf(player != nullptr ? player->GetEngine() : nullptr));
    m_slots[1].SetPartType(1);
    m_slots[2].SetText(NameOf(player != nullptr ? player->GetShield() : nullptr));
    m_slots[2].SetPartType(2);
    for (int slot = FIRST_MOUNT; slot < SLOTS; ++slot)
    {
        // Mount slot 3 reads the player's weapon 0, so slot 6 reads weapon 3.
        const Weapon* weapon = player != nullptr ? player->GetWeapon(slot - FIRST_MOUNT) : nullptr;
        // An empty mount shows NO_WEAPON, which keeps Update from letting it be dragged.
        m_slots[slot].SetText(weapon != nullptr ? NameOf(weapon) : NO_WEAPON);
        m_slots[slot].SetPartType(5);
    }
}

void ShipDisplayPanel::ShowAmmo()
{
    PlayerShip* player = ShopScreen::GetPlayer();
    // Without a player every count reads 0.
    const int counts[3] = {player != nullptr ? player->GetBullets() : 0, player != nullptr ? player->GetEnergy() : 0,
                           player != nullptr ? player->GetMissiles() : 0};
    for (int row = 0; row < 3; ++row)
        m_ammoValues[row].SetText(std::to_string(counts[row]).c_str());
}

void ShipDisplayPanel::GetSlotPosition(int p_slot, int* p_x, int* p_y) const
{
    // Either output may be null to skip it; p_slot must lie in 0 to 6, because it indexes the
    // offset table unchecked.
    if (p_x != nullptr)
        *p_x = m_x + SLOT_OFFSETS[p_slot][0];
    if (p_y != nullptr)
        *p_y = m_y + SLOT_OFFSETS[p_slot][1];
}

int ShipDisplayPanel::NearestMount(double p_x, double p_y) const
{
    int nearest = FIRST_MOUNT;
    // -1 marks "no distance yet", so the first mount is always taken before any comparison.
    int best = -1;
    for (int slot = FIRST_MOUNT; slot < SLOTS; ++slot)
    {
        int mx = 0;
        int my = 0;
        GetSlotPosition(slot, &mx, &my);
        // Distances are cut to whole units and only a strictly smaller one wins. With the panel at
        // (0, 0) and the point at (100, 100), mount 3 at (90, 2) gives 98 and mount 4 at (2, 100)
        // also gives 98 but loses the tie; mount 6 gives 100 and mount 5 gives 120, so mount 3 is
        // returned.
        const int distance = static_cast<int>(std::sqrt((p_x - mx) * (p_x - mx) + (p_y - my) * (p_y - my)));
        if (best < 0 || distance < best)
        {
            best = distance;
            nearest = slot;
        }
    }
    return nearest;
}

void ShipDisplayPanel::FitSlot(int p_slot)
{
    PlayerShip* player = ShopScreen::GetPlayer();
    // Without a player nothing is fitted and the label keeps its text.
    if (player == nullptr)
        return;
    // Mounts 3 to 6 become part indices 5 to 8; the hull, engine and shield slots keep their own
    // index.
    if (p_slot >= FIRST_MOUNT)
        player->SetPart(5 + p_slot - FIRST_MOUNT, m_slots[p_slot].GetText());
    else
        player->SetPart(p_slot, m_slots[p_slot].GetText());
}

void ShipDisplayPanel::Update(float p_dt)
{
    // Only mounts holding a weapon are updated, so the hull, engine and shield labels and empty
    // mounts never move.
    for (int slot = FIRST_MOUNT; slot < SLOTS; ++slot)
    {
        PartDragLabel& label = m_slots[slot];
        if (IsNoWeapon(label))
            continue;
        label.Update(p_dt);
        DropTarget* target = nullptr;
        // When FindDropTarget reports false, the label is left where it is and is not snapped
        // back.
        if (!label.FindDropTarget(&target))
            continue;
        // A drop on no target or on this panel is a move between mounts; dropping near the
        // weapon's own mount changes nothing except the snap back below.
        if (target == nullptr || target == static_cast<DropTarget*>(this))
        {
            const int mount = NearestMount(label.GetX(), label.GetY());
            if (mount != slot)
            {
                // Both names are copied into strings before either SetText call, so the exchange
                // does not depend on text that the other call replaces.
                const std::string moved = label.GetText();
                // A mount with a null text is swapped as NO_WEAPON.
                const std::string other = m_slots[mount].GetText() != nullptr ? m_slots[mount].GetText() : NO_WEAPON;
                label.SetText(other.c_str());
                m_slots[mount].SetText(moved.c_str());
                // Both mounts are refitted, since each now holds the other's weapon or none.
                FitSlot(slot);
                FitSlot(mount);
            }
        }
        else if (!target->CanAccept(&label))
        {
            // The cargo cannot count one more of it: the weapon stays fitted.
            ShopScreen::RefuseForFunds();
        }
        else
        {
            // The target takes the weapon while the label still carries its name; only then is the
            // mount emptied and the player's weapon at index 5 plus the mount's place cleared.
            target->Accept(&label);
            label.SetText(NO_WEAPON);
            if (PlayerShip* player = ShopScreen::GetPlayer())
                player->SetPart(5 + slot - FIRST_MOUNT, nullptr);
        }
        // Re-placing every label snaps the dragged one back onto its mount, whatever its text now
        // is.
        SetPosition(m_x, m_y);
    }
}

void ShipDisplayPanel::Draw()
{
    // The background goes first so that the labels, title and ammo rows are drawn over it.
    m_background.DrawAt(m_x, m_y, 0.0, true);
    for (PartDragLabel& label : m_slots)
        label.Draw();
    m_title.Draw();
    for (int row = 0; row < 3; ++row)
    {
        m_ammoCaptions[row].Draw();
        m_ammoValues[row].Draw();
    }
}

void ShipDisplayPanel::SetPosition(int p_x, int p_y)
{
    m_x = p_x;
    m_y = p_y;
    for (int slot = 0; slot < SLOTS; ++slot)
        m_slots[slot].SetPosition(static_cast<float>(p_x + SLOT_OFFSETS[slot][0]),
                                  static_cast<float>(p_y + SLOT_OFFSETS[slot][1]));
    // The title and the ammo rows sit left of the picture, at negative x offsets.
    m_title.SetPosition(static_cast<float>(p_x - 155), static_cast<float>(p_y + 15));
    for (int row = 0; row < 3; ++row)
    {
        // Rows start 90 below the top and lie 20 apart, so row 2 (missiles) sits at y plus 130.
        m_ammoCaptions[row].SetPosition(static_cast<float>(p_x - 170), static_cast<float>(p_y + 90 + 20 * row));
        m_ammoValues[row].SetPosition(static_cast<float>(p_x - 70), static_cast<float>(p_y + 90 + 20 * row));
    }
}

bool ShipDisplayPanel::Contains(DraggableLabel* p_label)
{
    // Anything other than a part label is never on the panel.
    const auto* label = dynamic_cast<const PartDragLabel*>(p_label);
    if (label == nullptr)
        return false;
    const int kind = label->GetPartType();
    // Kinds 3 and 4, which have no slot here, are refused whatever their position.
    if (kind != 0 && kind != 1 && kind != 2 && kind != 5)
        return false;
    const int x = static_cast<int>(label->GetX());
    const int y = static_cast<int>(label->GetY());
    // Bounds are half-open: with the panel at x 455, x 455 is inside but 455 plus the picture's
    // width is not.
    return m_x <= x && x < m_x + m_background.GetWidth() && m_y <= y && y < m_y + m_background.GetHeight();
}

int ShipDisplayPanel::SlotFor(const PartDragLabel& p_label) const
{
    const int kind = p_label.GetPartType();
    // Hull, engine and shield kinds equal their slot numbers; a weapon goes to the mount nearest
    // to where it was dropped.
    if (kind == 0 || kind == 1 || kind == 2)
        return kind;
    if (kind == 5)
        return NearestMount(p_label.GetX(), p_label.GetY());
    return -1;
}

bool ShipDisplayPanel::CanAccept(DraggableLabel* p_label)
{
    const auto* label = dynamic_cast<const PartDragLabel*>(p_label);
    // With no part label, no text or no inventory there is nothing to check, and the drop is
    // allowed.
    if (label == nullptr || label->GetText() == nullptr || m_pInventory == nullptr)
        return true;
    const int slot = SlotFor(*label);
    // Refused only when the target slot holds a part the inventory cannot take; an empty mount or
    // an unknown kind always passes, and Accept then ignores the unknown kind.
    return slot < 0 || IsNoWeapon(m_slots[slot]) || m_pInventory->CanAccept(&m_slots[slot]);
}

void ShipDisplayPanel::Accept(DraggableLabel* p_label)
{
    const auto* label = dynamic_cast<const PartDragLabel*>(p_label);
    if (label == nullptr || label->GetText() == nullptr)
        return;
    const int slot = SlotFor(*label);
    if (slot < 0)
        return;
    // The displaced part is stored while its slot label still carries its name; overwriting the
    // text first would store the new part instead.
    if (!IsNoWeapon(m_slots[slot]) && m_pInventory != nullptr)
        m_pInventory->Accept(&m_slots[slot]);
    m_slots[slot].SetText(label->GetText());
    // Fitting the player last makes the ship match the label.
    FitSlot(slot);
}
