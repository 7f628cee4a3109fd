/*
 * Table-driven checks of what each shop gesture does to the pilot's money and holdings: ammunition
 * packs bought by button, parts dragged from the sale list, parts dragged back to the counter, and
 * the funds panel's text. Each case sets the money and cargo, opens a fresh shop, makes one
 * gesture and closes the shop again, so the screen and its message box start anew for every case.
 * The cases reach the ends of int money (debts, INT_MIN, INT_MAX) and the 16-bit limit on counts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "ShopFixture.h"
#include "frontend/FundsPanel.h"
#include "frontend/InventoryPanel.h"
#include "frontend/PartsForSalePanel.h"
#include "frontend/ShipDisplayPanel.h"
#include "frontend/ShopScreen.h"
#include "world/ships/CargoList.h"
#include "world/ships/PlayerShip.h"

namespace
{
class ShopMoney : public ShopFixture
{
};

TEST_F(ShopMoney, AmmunitionPacksCostFiveHundred)
{
    // One row per click: the money and pack before, the count all three ammunition stores start
    // from, and the money, count and refusal expected after. A pack costs 500 and adds 100
    // bullets, 50 energy or 25 missiles (500 to 600, 0 to 50, 10 to 35); counts stop at 65535, so
    // 65500 bullets become 65535, and a full missile store at INT_MAX money still takes the 500.
    const struct
    {
        int money;
        int pack;
        int countBefore;
        int moneyAfter;
        int countAfter;
        bool refused;
    } cases[] = {
        {499, 0, 500, 499, 500, true},
        {500, 0, 500, 0, 600, false},
        {500, 0, 65500, 0, 65535, false},
        {1500, 1, 0, 1000, 50, false},
        {800, 2, 10, 300, 35, false},
        // A pilot in debt (a campaign's "money -1000") buys nothing.
        {-1000, 0, 500, -1000, 500, true},
        {INT_MIN, 1, 0, INT_MIN, 0, true},
        {INT_MAX, 2, 65535, INT_MAX - 500, 65535, false},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.money) + " for pack " + std::to_string(test.pack));
        SetMoney(test.money);
        // All three stores get the same start, so whichever pack is bought begins at countBefore;
        // the cast is exact since every countBefore lies in 0..65535.
        m_player->GetProfile().SetBullets(static_cast<uint16_t>(test.countBefore));
        m_player->GetProfile().SetEnergy(static_cast<uint16_t>(test.countBefore));
        m_player->GetProfile().SetMissiles(static_cast<uint16_t>(test.countBefore));
        OpenShop();
        ClickButton(Sale().GetAmmoButton(test.pack));
        EXPECT_EQ(Money(), test.moneyAfter);
        // The pack index that picked the button also picks the store read back: 0 bullets, 1
        // energy, 2 missiles.
        const int count = test.pack == 0 ? m_player->GetBullets()
                                         : (test.pack == 1 ? m_player->GetEnergy() : m_player->GetMissiles());
        EXPECT_EQ(count, test.countAfter);
        // Read right after the click with no Step of its own, so the ship panel must already show
        // the new count.
        EXPECT_EQ(Ship().GetAmmoText(test.pack), std::to_string(test.countAfter)) << "shown at once";
        EXPECT_EQ(MessageShown(), test.refused);
        // Closing between cases gives each its own screen and message box.
        CloseShop();
    }
}

TEST_F(ShopMoney, APurchaseIsPaidOnlyWhenItLandsAndIsAffordable)
{
    // Hull rows: Cargo Hull 4000, Priced Hull 1000, Cheap Hull 2, Cursed
    // Hull -50, Ghost Hull (not in the catalogue).
    const struct
    {
        const char* label;
        int money;
        int row;
        int toX;
        int toY;
        int moneyAfter;
        const char* stored;
        bool refused;
    } cases[] = {
        {"999 for 1000", 999, 1, INVENTORY_X, INVENTORY_Y, 999, nullptr, true},
        {"1000 for 1000", 1000, 1, INVENTORY_X, INVENTORY_Y, 0, "Priced Hull", false},
        {"a debt for 2", -1000, 2, INVENTORY_X, INVENTORY_Y, -1000, nullptr, true},
        {"the deepest debt", INT_MIN, 1, INVENTORY_X, INVENTORY_Y, INT_MIN, nullptr, true},
        {"the top of the range", INT_MAX, 1, INVENTORY_X, INVENTORY_Y, INT_MAX - 1000, "Priced Hull", false},
        {"a negative price", 500, 3, INVENTORY_X, INVENTORY_Y, 500, nullptr, false},
        {"not in the catalogue", 500, 4, INVENTORY_X, INVENTORY_Y, 500, nullptr, false},
        {"back on the counter", 5000, 1, SALE_X, SALE_Y, 5000, nullptr, false},
        {"outside every panel", 5000, 1, 300, 60, 5000, nullptr, false},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.label);
        SetMoney(test.money);
        // Empty cargo makes CargoEntries count only what this case stored.
        m_player->GetCargoList()->Clear();
        OpenShop();
        // The cases show a drag paid only when it lands on the inventory with money at least the
        // price; the negative price, the unlisted part and drops on the counter or on no panel end
        // with nothing bought and no message, which is why refused stays false there.
        Buy(0, test.row, test.toX, test.toY);
        EXPECT_EQ(Money(), test.moneyAfter);
        EXPECT_EQ(CargoEntries(), test.stored != nullptr ? 1 : 0);
        if (test.stored != nullptr)
        {
            EXPECT_EQ(Cargo(test.stored), 1);
        }
        EXPECT_EQ(MessageShown(), test.refused);
        // A drop on the inventory never changes the fitted hull, which stays Cargo Hull.
        EXPECT_EQ(Fitted(0), "Cargo Hull");
        CloseShop();
    }
}

TEST_F(ShopMoney, APurchaseTheProfileCouldNotCountIsRefusedUnpaid)
{
    // Priced Hull costs 1000; the fitted hull is Cargo Hull. The profile file
    // counts each cargo entry in 16 bits.
    const struct
    {
        const char* label;
        const char* held;
        int count;
        bool onShip;
        bool refused;
    } cases[] = {
        {"one below the limit, to the inventory", "Priced Hull", 65534, false, false},
        {"at the limit, to the inventory", "Priced Hull", 65535, false, true},
        {"at the limit, fitted: the old hull has no room", "Cargo Hull", 65535, true, true},
        {"another part at the limit, fitted: room for the old hull", "Priced Hull", 65535, true, false},
        // Last: it leaves Priced Hull fitted.
        {"below the limit, fitted", "Cargo Hull", 65534, true, false},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.label);
        SetMoney(5000);
        m_player->GetCargoList()->Clear();
        // The held part's entry is set to count; at 65535 one more of it, bought or handed back,
        // would not fit the 16-bit count.
        m_player->GetCargoList()->Add(test.held, 0, test.count);
        OpenShop();
        int toX = INVENTORY_X;
        int toY = INVENTORY_Y;
        // Slot 0 of the ship panel holds the hull: fitting there sends the old Cargo Hull into the
        // cargo, so Cargo Hull at 65535 has no room for it while Priced Hull at 65535 leaves it
        // room.
        if (test.onShip)
            SlotPoint(0, toX, toY);
        Buy(0, 1, toX, toY);
        // All or nothing: 1000 taken when accepted, the whole 5000 left when refused.
        EXPECT_EQ(Money(), test.refused ? 5000 : 4000);
        EXPECT_EQ(MessageShown(), test.refused);
        EXPECT_LE(Cargo(test.held), 65535);
        EXPECT_EQ(Fitted(0), test.onShip && !test.refused ? "Priced Hull" : "Cargo Hull");
        if (!test.onShip)
        {
            // Through the inventory the new hull joins the held Priced Hull entry: 65534 becomes
            // 65535, and the refused case keeps its 65535.
            EXPECT_EQ(Cargo("Priced Hull"), test.refused ? 65535 : test.count + 1);
        }
        CloseShop();
    }
}

TEST_F(ShopMoney, ASaleEarnsAThirdOfThePriceRoundedDown)
{
    // A sale adds a third of the price, rounded down: 1000 gives 333, 2 gives 0, the -50 Cursed
    // Hull gives nothing. Cargo Hull's 4000 gives 1333, which would carry 2147483000 past INT_MAX
    // to 2147484333, so money stops at INT_MAX; from a debt it just adds, -1000 + 333 = -667 and
    // -100 + 333 = 233.
    const struct
    {
        const char* part;
        int money;
        int moneyAfter;
    } cases[] = {
        {"Priced Hull", 0, 333},
        {"Cheap Hull", 0, 0},
        {"Cursed Hull", 100, 100},
        // Near the top of the range a sale stops there, not in a debt.
        {"Cargo Hull", 2147483000, INT_MAX},
        {"Cargo Hull", INT_MAX, INT_MAX},
        {"Priced Hull", -1000, -667},
        {"Priced Hull", -100, 233},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.part);
        SetMoney(test.money);
        m_player->GetCargoList()->Clear();
        // Two of the part: the first sale leaves one, the second removes the entry.
        m_player->GetCargoList()->Add(test.part, 0, 2);
        OpenShop();
        DragFromInventory(0, SALE_X, SALE_Y);
        EXPECT_EQ(Money(), test.moneyAfter);
        EXPECT_EQ(m_player->GetCargoList()->Count(test.part, 0), 1) << "one of two sold";
        // The money after this second sale is not checked; it only shows the emptied entry dropped
        // rather than kept at 0.
        DragFromInventory(0, SALE_X, SALE_Y);
        EXPECT_EQ(CargoEntries(), 0) << "the entry goes at 0";
        EXPECT_FALSE(MessageShown());
        CloseShop();
    }
}

TEST_F(ShopMoney, FundsShowTheMoneyAsTheHudDoesEveryFrame)
{
    SetMoney(-1000);
    OpenShop();
    // The funds panel is taken as the screen's last panel; dynamic_cast gives null if another
    // panel stands last, which the assert reports.
    const auto* funds = dynamic_cast<FundsPanel*>(Panels().back());
    ASSERT_NE(funds, nullptr) << "the funds close the chain";
    EXPECT_STREQ(funds->GetValueText(), "$-1000");
    SetMoney(INT_MIN);
    // A single Step shows money changed outside any purchase, so the panel reads the money each
    // frame; INT_MIN prints in full.
    Step();
    EXPECT_STREQ(funds->GetValueText(), "$-2147483648");
    SetMoney(1000);
    // 1000 less the 1000 hull leaves 0, shown with no further Step.
    Buy(0, 1, INVENTORY_X, INVENTORY_Y);
    EXPECT_STREQ(funds->GetValueText(), "$0") << "the same frame as the purchase";
}

TEST_F(ShopMoney, SellingAFittedWeaponEmptiesItsMount)
{
    SetMoney(0);
    OpenShop();
    // Ship panel slot 3 is weapon mount 0 (slot n shows mount n - 3, as slots 5 and 6 are mounts 2
    // and 3 elsewhere); its weapon sells for 5000 / 3 = 1666 straight from the mount, never
    // passing through the cargo.
    DragSlot(3, SALE_X, SALE_Y);
    EXPECT_EQ(Money(), 5000 / 3);
    EXPECT_EQ(Weapon(0), "");
    EXPECT_STREQ(Ship().GetSlot(3).GetText(), "No Weapon");
    EXPECT_EQ(CargoEntries(), 0);
}
} // namespace
