/*
 * Tests of the shop screen as a whole: its title and category buttons as read from the shop file,
 * an empty shop when the file is missing, saving through Done, the refusal message's lifetime, the
 * inventory arrows' places, and a full round of buying, fitting, moving, selling and saving
 * checked against a freshly loaded profile. The timed message box is also tested on its own. Each
 * screen test drives the screen through the fixture's gestures and frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/AssertionWatch.h"
#include "ShopFixture.h"
#include "engine/widgets/button.h"
#include "frontend/InventoryPanel.h"
#include "frontend/PartsForSalePanel.h"
#include "frontend/ShipDisplayPanel.h"
#include "frontend/ShopScreen.h"
#include "frontend/TimedMessageBox.h"
#include "world/campaign/Mission.h"
#include "world/ships/CargoList.h"
#include "world/ships/PlayerShip.h"
#include "world/parts/Hull.h"
#include "world/weapons/Weapon.h"

namespace
{
class ShopScreenTest : public ShopFixture
{
protected:
    // "Done" stands at (850, 680).
    void PressDone() { Click(855, 685); }
    // The message boxes shown about saving.
    std::vector<std::string> SaveBoxes() const
    {
        // Only boxes whose text mentions save are kept, leaving out refusals and any other box the
        // fixture recorded.
        std::vector<std::string> boxes;
        for (const std::string& box : m_boxes)
            if (box.find("save") != std::string::npos)
                boxes.push_back(box);
        return boxes;
    }
};

TEST(TimedMessageBoxTest, ShowsForItsTimeAndRestartsOnASecondShow)
{
    // No frame art in the working folder: the frame reports its sizes.
    const AssertionWatch frameArt;
    TimedMessageBox box(ShopScreen::FUNDS_MESSAGE);
    EXPECT_FALSE(box.IsShowing());
    box.Show(2.0f);
    box.Update(1.5f);
    EXPECT_TRUE(box.IsShowing());
    // The second Show restarts the two seconds: without it the 3.0 seconds so far would already be
    // past.
    box.Show(2.0f);
    box.Update(1.5f);
    EXPECT_TRUE(box.IsShowing()) << "the second refusal started the time anew";
    // Exactly 2.0 seconds since the restart: the box hides once the elapsed time reaches its time,
    // not only once it passes it.
    box.Update(0.5f);
    EXPECT_FALSE(box.IsShowing()) << "gone at the first update after the time ran out";
    box.Update(0.5f);
    EXPECT_FALSE(box.IsShowing());
}

TEST_F(ShopScreenTest, OpensWithTheShopsNameAndItsCategoriesClosedUp)
{
    OpenShop();
    EXPECT_STREQ(m_screen->GetTitle(), "Test Yard");
    // No copilots: the weapons close up under the power plants.
    PartsForSalePanel& sale = Sale();
    // Category 4 is absent because the shop lists no copilots; the remaining buttons stack 37
    // apart from y 170, so category 3 keeps the fourth place (281) and category 5 moves up into
    // the fifth (318).
    EXPECT_EQ(sale.GetCategoryButton(4), nullptr);
    for (int category : {0, 1, 2, 3, 5})
        ASSERT_NE(sale.GetCategoryButton(category), nullptr) << category;
    EXPECT_EQ(static_cast<int>(sale.GetCategoryButton(3)->GetY()), 115 + 55 + 37 * 3);
    EXPECT_EQ(static_cast<int>(sale.GetCategoryButton(5)->GetY()), 115 + 55 + 37 * 4);
    ClickButton(*sale.GetCategoryButton(5));
    EXPECT_STREQ(sale.GetTitle(), "Weapons");
    // Back closes the open category, restoring the panel title and leaving none open.
    ClickButton(sale.GetBackButton());
    EXPECT_STREQ(sale.GetTitle(), "Parts For Sale");
    EXPECT_EQ(sale.GetOpenCategory(), nullptr);
}

TEST_F(ShopScreenTest, AMissingShopFileOpensAnEmptyShop)
{
    // The shop file does not exist: the screen still opens, with an empty title and no category
    // buttons.
    m_screen = std::make_unique<ShopScreen>("Campaign\\none.shp", nullptr, m_player, TheCursor());
    Step();
    EXPECT_STREQ(m_screen->GetTitle(), "");
    for (int category = 0; category < 6; ++category)
        EXPECT_EQ(Sale().GetCategoryButton(category), nullptr);
}

TEST_F(ShopScreenTest, DoneSavesWhatWasDoneAndCloses)
{
    // After the purchase below, this Laser (category 5) is the inventory's second row, under the
    // newly bought hull.
    m_player->GetCargoList()->Add("Laser", 5, 1);
    OpenShop();
    Buy(0, 1, INVENTORY_X, INVENTORY_Y);
    int x = 0;
    int y = 0;
    Ship().GetSlotPosition(5, &x, &y);
    DragFromInventory(1, x + 4, y + 4);
    ASSERT_EQ(Weapon(2), "Laser");
    // Done acts on release: the frame with the button held keeps the shop open, the frame after
    // letting go reports the close.
    At(855, 685);
    Press();
    EXPECT_FALSE(Step());
    Release();
    EXPECT_TRUE(Step()) << "closed by the click";
    ASSERT_TRUE(std::filesystem::exists("Saves/pilot.sav"));

    PlayerShip fresh(&g_mission);
    ASSERT_TRUE(fresh.LoadProfile("Saves\\pilot.sav"));
    // The saved money is after the hull's 1000; the fitted Laser has left the cargo and is saved
    // on mount 2.
    EXPECT_EQ(fresh.GetMoney(), 19000);
    EXPECT_EQ(fresh.GetCargoList()->Count("Priced Hull", 0), 1);
    EXPECT_EQ(fresh.GetCargoList()->Count("Laser", 5), 0);
    ASSERT_NE(fresh.GetWeapon(2), nullptr);
    EXPECT_STREQ(fresh.GetWeapon(2)->GetName(), "Laser");
    EXPECT_TRUE(SaveBoxes().empty());
}

TEST_F(ShopScreenTest, AFailedSaveClosesTheShopAndSaysSo)
{
    // The save path points into a folder that does not exist, so Done's save fails, and the box
    // names the path as given.
    m_player->GetProfile().SetFileName("No Such Folder\\pilot.sav");
    OpenShop();
    PressDone();
    EXPECT_EQ(SaveBoxes(), std::vector<std::string>{"Unable to save the pilot file No Such Folder\\pilot.sav"});
}

TEST_F(ShopScreenTest, EachShopStartsWithoutTheMessageAndWithTheCargoAsItIs)
{
    // 100 is below a pack's 500, so the click is refused and the message shows.
    SetMoney(100);
    OpenShop();
    ClickButton(Sale().GetAmmoButton(0));
    ASSERT_TRUE(MessageShown());
    CloseShop();
    m_player->GetCargoList()->Add("Cheap Hull", 0, 3);
    OpenShop();
    EXPECT_FALSE(MessageShown()) << "a fresh message box";
    // No click carried over from the previous screen's list.
    EXPECT_STREQ(Inventory().GetList().TakeClicked(nullptr), nullptr);
    EXPECT_FALSE(Inventory().GetList().IsEmpty()) << "the inventory shows the cargo as it is now";
    // Two seconds later (at 60 frames a second) the refusal is gone.
    ClickButton(Sale().GetAmmoButton(0));
    // At 60 frames a second two seconds are 120 frames: after 119 the message still shows, three
    // more carry it past its time.
    for (int frame = 0; frame < 119; ++frame)
        Step();
    EXPECT_TRUE(MessageShown());
    for (int frame = 0; frame < 3; ++frame)
        Step();
    EXPECT_FALSE(MessageShown());
}

TEST_F(ShopScreenTest, TheInventoryArrowsFrameItsThirtyRows)
{
    OpenShop();
    // The inventory at (20, 115): rows from y 185, 30 of 16 units.
    EXPECT_EQ(static_cast<int>(Inventory().GetArrows().Up().GetY()), 115 + 50);
    EXPECT_EQ(static_cast<int>(Inventory().GetArrows().Down().GetY()), 115 + 555);
    EXPECT_LT(Inventory().GetArrows().Down().GetY() + 15, 768.0) << "on the screen";
}
TEST_F(ShopScreenTest, ARoundOfShoppingByDragIsSavedAsItWasLeft)
{
    m_player->GetCargoList()->Add("Ember Cell", 3, 1);
    OpenShop();
    int x = 0;
    int y = 0;
    // Drop points 6 and 4 inside a ship panel slot; slot 0 is the hull, slots 5 and 6 are weapon
    // mounts 2 and 3.
    const auto mount = [this](int p_slot, int& p_x, int& p_y) {
        Ship().GetSlotPosition(p_slot, &p_x, &p_y);
        p_x += 6;
        p_y += 4;
    };

    // The Done test's 19000 after a 1000 hull puts the start at 20000, so the Laser costs 10000
    // and its sale below adds 3333, giving 13333.
    Buy(5, 1, INVENTORY_X, INVENTORY_Y);
    EXPECT_EQ(Money(), 10000);
    EXPECT_EQ(m_player->GetCargoList()->Count("Laser", 5), 1);

    mount(5, x, y);
    DragFromInventory(0, x, y);
    EXPECT_EQ(Weapon(2), "Laser");
    EXPECT_EQ(m_player->GetCargoList()->Count("Laser", 5), 0);

    mount(6, x, y);
    // Mount to mount moves the weapon without touching the cargo.
    DragSlot(5, x, y);
    EXPECT_EQ(Weapon(2), "");
    EXPECT_EQ(Weapon(3), "Laser");

    // Back in the inventory it is a cargo entry again, row 0, ready to be sold.
    DragSlot(6, INVENTORY_X, INVENTORY_Y);
    EXPECT_EQ(Weapon(3), "");
    EXPECT_EQ(m_player->GetCargoList()->Count("Laser", 5), 1);

    DragFromInventory(0, SALE_X, SALE_Y);
    EXPECT_EQ(Money(), 13333);
    EXPECT_EQ(m_player->GetCargoList()->Count("Laser", 5), 0);

    mount(0, x, y);
    // Fitting a new hull: 1000 paid, the old Cargo Hull into the cargo.
    Buy(0, 1, x, y);
    EXPECT_EQ(Money(), 12333);
    EXPECT_EQ(Fitted(0), "Priced Hull");
    EXPECT_EQ(Cargo("Cargo Hull"), 1);

    // 500 for a pack of 100 bullets: 500 become 600.
    ClickButton(Sale().GetAmmoButton(0));
    EXPECT_EQ(Money(), 11833);
    EXPECT_EQ(m_player->GetBullets(), 600);

    // The BFG costs more than the 11833 left: refused and unpaid.
    Buy(5, 2, INVENTORY_X, INVENTORY_Y);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Money(), 11833);
    EXPECT_EQ(m_player->GetCargoList()->Count("BFG", 5), 0);

    // Rows: the cargo hull (newest), the power plant.
    mount(0, x, y);
    // The power plant dropped on the hull's slot is not fitted: it stays in the cargo and Priced
    // Hull stays on.
    DragFromInventory(1, x, y);
    EXPECT_EQ(m_player->GetCargoList()->Count("Ember Cell", 3), 1);
    EXPECT_EQ(Fitted(0), "Priced Hull");

    PressDone();
    PlayerShip fresh(&g_mission);
    fresh.LoadProfile("Saves\\pilot.sav");
    EXPECT_EQ(fresh.GetMoney(), 11833);
    EXPECT_EQ(fresh.GetBullets(), 600);
    ASSERT_NE(fresh.GetHull(), nullptr);
    EXPECT_STREQ(fresh.GetHull()->GetName(), "Priced Hull");
    ASSERT_NE(fresh.GetWeapon(0), nullptr);
    EXPECT_STREQ(fresh.GetWeapon(0)->GetName(), "Machine Gun");
    // Mounts 1 to 3 are empty after the moves and the sale; mount 0 keeps the Machine Gun it
    // started with.
    for (int slot = 1; slot < 4; ++slot)
        EXPECT_EQ(fresh.GetWeapon(slot), nullptr) << slot;
    EXPECT_EQ(fresh.GetCargoList()->Size(), 2);
    EXPECT_EQ(fresh.GetCargoList()->Count("Cargo Hull", 0), 1);
    EXPECT_EQ(fresh.GetCargoList()->Count("Ember Cell", 3), 1);
}
} // namespace
