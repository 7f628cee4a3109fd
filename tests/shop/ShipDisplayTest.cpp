#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "frontend/CategoryList.h"
#include "frontend/InventoryPanel.h"
#include "frontend/PartDetailsPanel.h"
#include "frontend/PartsForSalePanel.h"
#include "frontend/ShipDisplayPanel.h"
#include "frontend/ShopScreen.h"
#include "support/TestShop.h"
#include "world/ships/CargoList.h"
#include "world/ships/PlayerShip.h"

namespace
{
// The screen puts the ship display at (455, 130); its mounts stand at
// forward (545, 132), left (457, 230), right (675, 230), rear (545, 330).
class ShipDisplay : public ShopFixture
{
protected:
    std::string SlotText(int p_slot) { return Ship().GetSlot(p_slot).GetText(); }
    // A point a little off a mount, on the ship display.
    void NearMount(int p_slot, int& p_x, int& p_y)
    {
        Ship().GetSlotPosition(p_slot, &p_x, &p_y);
        p_x += 6;
        p_y += 4;
    }
};

TEST_F(ShipDisplay, TheNearestMountTakesAWeaponAndTheFirstOfEqualOnesWins)
{
    OpenShop();
    const struct
    {
        double x;
        double y;
        int mount;
    } cases[] = {
        {545, 132, 3},
        {457, 230, 4},
        {675, 230, 5},
        {545, 330, 6},
        // Equally far (65.86) from the forward and the left mount.
        {501, 181, 3},
        // 69.84 from the forward and 69.46 from the left: both 69 when cut.
        {484, 166, 3},
        {484, 168, 4},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Ship().NearestMount(test.x, test.y), test.mount) << test.x << ", " << test.y;
}

TEST_F(ShipDisplay, WeaponsFitMoveSwapAndStayOnTheirOwnMount)
{
    m_player->GetCargoList()->Add("Laser", 5, 1);
    OpenShop();
    int x = 0;
    int y = 0;

    // From the inventory onto the empty right mount: "No Weapon" adds nothing.
    NearMount(5, x, y);
    DragFromInventory(0, x, y);
    EXPECT_EQ(Weapon(2), "Laser");
    EXPECT_EQ(SlotText(5), "Laser");
    EXPECT_EQ(CargoEntries(), 0);

    // To the empty rear mount: a move, leaving "No Weapon" behind.
    NearMount(6, x, y);
    DragSlot(5, x, y);
    EXPECT_EQ(Weapon(2), "");
    EXPECT_EQ(Weapon(3), "Laser");
    EXPECT_EQ(SlotText(5), "No Weapon");

    // The forward machine gun onto the rear laser: the two swap.
    DragSlot(3, x, y);
    EXPECT_EQ(Weapon(0), "Laser");
    EXPECT_EQ(Weapon(3), "Machine Gun");
    EXPECT_EQ(SlotText(3), "Laser");
    EXPECT_EQ(SlotText(6), "Machine Gun");

    // Dropped back beside its own mount, and outside every panel near it.
    NearMount(3, x, y);
    DragSlot(3, x + 10, y + 20);
    DragSlot(3, 560, 40);
    EXPECT_EQ(Weapon(0), "Laser");
    EXPECT_EQ(Weapon(3), "Machine Gun");
    int slotX = 0;
    int slotY = 0;
    Ship().GetSlotPosition(3, &slotX, &slotY);
    EXPECT_EQ(static_cast<int>(Ship().GetSlot(3).GetX()), slotX) << "back on its slot";

    // Off onto the inventory: stored, the mount emptied.
    DragSlot(6, INVENTORY_X, INVENTORY_Y);
    EXPECT_EQ(Weapon(3), "");
    EXPECT_EQ(m_player->GetCargoList()->Count("Machine Gun", 5), 1);
    EXPECT_EQ(Money(), 20000) << "no money for moving parts";
}

TEST_F(ShipDisplay, AWeaponFittedOverAnotherStoresTheOldOne)
{
    m_player->GetCargoList()->Add("Laser", 5, 2);
    OpenShop();
    int x = 0;
    int y = 0;
    NearMount(3, x, y);
    DragFromInventory(0, x, y);
    EXPECT_EQ(Weapon(0), "Laser");
    EXPECT_EQ(m_player->GetCargoList()->Count("Laser", 5), 1);
    EXPECT_EQ(m_player->GetCargoList()->Count("Machine Gun", 5), 1);
}

// The profile counts each cargo part in 16 bits: a move that would store one
// more of a part held 65535 times is refused with the shop's message, and
// nothing moves, so no part is lost.
TEST_F(ShipDisplay, AMoveIntoAFullCargoIsRefusedAndLosesNothing)
{
    const struct
    {
        const char* label;
        const char* held; // the part the cargo holds `count` of
        int heldKind;
        int count;
        const char* moved; // a cargo part dragged onto the ship; none: the forward gun into the inventory
        bool refused;
    } cases[] = {
        {"the gun taken off, one below the limit", "Machine Gun", 5, 65534, nullptr, false},
        {"the gun taken off, at the limit", "Machine Gun", 5, 65535, nullptr, true},
        {"a laser fitted over the gun, one below", "Machine Gun", 5, 65534, "Laser", false},
        {"a laser fitted over the gun, at the limit", "Machine Gun", 5, 65535, "Laser", true},
        {"a hull fitted over the cargo hull, at the limit", "Cargo Hull", 0, 65535, "Priced Hull", true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.label);
        m_player->SetPart(0, "Cargo Hull");
        m_player->SetPart(5, "Machine Gun");
        CargoList& cargo = *m_player->GetCargoList();
        cargo.Clear();
        cargo.Add(test.held, test.heldKind, test.count);
        const int movedKind = test.moved != nullptr && std::string(test.moved) == "Laser" ? 5 : 0;
        if (test.moved != nullptr)
            cargo.Add(test.moved, movedKind, 1); // the newest: row 0
        OpenShop();
        int x = 0;
        int y = 0;
        NearMount(test.moved != nullptr && movedKind == 0 ? 0 : 3, x, y);
        if (test.moved != nullptr)
            DragFromInventory(0, x, y);
        else
            DragSlot(3, INVENTORY_X, INVENTORY_Y);

        EXPECT_EQ(MessageShown(), test.refused);
        EXPECT_EQ(Cargo(test.held), test.refused ? test.count : test.count + 1);
        if (test.moved == nullptr)
        {
            EXPECT_EQ(Weapon(0), test.refused ? "Machine Gun" : "");
            EXPECT_EQ(SlotText(3), test.refused ? "Machine Gun" : "No Weapon");
        }
        else
        {
            EXPECT_EQ(Cargo(test.moved), test.refused ? 1 : 0);
            const std::string fitted = movedKind == 5 ? Weapon(0) : Fitted(0);
            EXPECT_EQ(fitted, test.refused ? test.held : test.moved);
        }
        EXPECT_EQ(Money(), 20000);
        CloseShop();
    }
}

TEST_F(ShipDisplay, HullEngineAndShieldLabelsStayPut)
{
    OpenShop();
    for (int slot = 0; slot < 3; ++slot)
    {
        DragSlot(slot, INVENTORY_X, INVENTORY_Y);
        DragSlot(slot, SALE_X, SALE_Y);
    }
    EXPECT_EQ(Fitted(0), "Cargo Hull");
    EXPECT_EQ(Fitted(1), "Cargo Thrusters");
    EXPECT_EQ(Fitted(2), "Tin-foil Plating");
    EXPECT_EQ(CargoEntries(), 0);
    EXPECT_EQ(Money(), 20000);
}

TEST_F(ShipDisplay, ABoughtHullReplacesTheFittedOneIntoTheCargo)
{
    OpenShop();
    int x = 0;
    int y = 0;
    NearMount(0, x, y);
    Buy(0, 1, x, y);
    EXPECT_EQ(Fitted(0), "Priced Hull");
    EXPECT_EQ(SlotText(0), "Priced Hull");
    EXPECT_EQ(Cargo("Cargo Hull"), 1);
    EXPECT_EQ(Money(), 19000);
}

TEST_F(ShipDisplay, PowerPlantsAreNeitherFittedNorPaidForThere)
{
    m_player->GetCargoList()->Add("Ember Cell", 3, 1);
    OpenShop();
    int x = 0;
    int y = 0;
    NearMount(0, x, y);
    DragFromInventory(0, x, y);
    EXPECT_EQ(m_player->GetCargoList()->Count("Ember Cell", 3), 1) << "still in the cargo";
    Buy(3, 0, x, y);
    EXPECT_EQ(Money(), 20000);
    EXPECT_EQ(m_player->GetCargoList()->Count("Ember Cell", 3), 1);
    // The inventory still takes them.
    Buy(3, 0, INVENTORY_X, INVENTORY_Y);
    EXPECT_EQ(Money(), 14000);
    EXPECT_EQ(m_player->GetCargoList()->Count("Ember Cell", 3), 2);
    EXPECT_EQ(Fitted(0), "Cargo Hull");
}

TEST_F(ShipDisplay, DetailsShowTheLastPartClicked)
{
    m_player->GetCargoList()->Add("Ember Cell", 3, 1);
    OpenShop();
    PartDetailsPanel* details = nullptr;
    for (ShopPanel* panel : Panels())
        if (auto* found = dynamic_cast<PartDetailsPanel*>(panel))
            details = found;
    ASSERT_NE(details, nullptr);
    const PartInfoPanel& info = details->GetInfo();
    EXPECT_STREQ(info.GetName(), "Cargo Hull") << "opens on the cargo hull";
    EXPECT_STREQ(info.GetKindLine(), "Type: Hull");
    EXPECT_STREQ(info.GetValue(0), "150 degrees/sec");
    EXPECT_STREQ(info.GetValue(1), "100");

    // The BFG from the weapons (row 2): its firing rate with two decimals.
    ClickButton(*Sale().GetCategoryButton(5));
    int x = 0;
    int y = 0;
    TestShop::RowPoint(Sale().GetOpenCategory()->GetList(), 2, x, y);
    Click(x, y);
    EXPECT_STREQ(info.GetName(), "BFG");
    EXPECT_STREQ(info.GetValue(7), "0.20 shots/sec");
    EXPECT_EQ(details->GetKind(), 5);

    // A power plant from the inventory: name and price, the kind line kept.
    TestShop::RowPoint(Inventory().GetList(), 0, x, y);
    Click(x, y);
    EXPECT_STREQ(info.GetName(), "Ember Cell");
    EXPECT_STREQ(info.GetPrice(), "Price: $6000");
    EXPECT_STREQ(info.GetKindLine(), "Type: Weapon");
    EXPECT_EQ(details->GetKind(), 3);
    int first = 0;
    int rows = 0;
    PartInfoPanel::GroupRows(3, first, rows);
    EXPECT_EQ(rows, 0) << "no rows drawn for it";
}
} // namespace
