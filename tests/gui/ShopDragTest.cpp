#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/input/Cursor.h"
#include "frontend/FundsPanel.h"
#include "frontend/PartsForSalePanel.h"
#include "frontend/ShipDisplayPanel.h"
#include "frontend/ShopScreen.h"
#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"
#include "support/ShopHand.h"
#include "support/TestShop.h"
#include "support/StubMode.h"
#include "support/WidgetArt.h"
#include "world/modes/BriefingMode.h"
#include "world/ships/CargoList.h"
#include "world/campaign/Mission.h"
#include "world/parts/Part.h"
#include "world/ships/PlayerShip.h"

namespace
{
// The logos' stand-in: straight on to the briefing.
class LogosMode : public StubMode
{
public:
    int Update(float) override { return CODE_BRIEFING; }
};

// What a pilot has fitted: money, ammunition, then hull, engine, shield and
// the four mounts as the ship display names them.
std::string Fitting(const PlayerShip& p_player)
{
    std::string text = "$" + std::to_string(p_player.GetMoney()) + " ammo " + std::to_string(p_player.GetBullets()) +
                       " " + std::to_string(p_player.GetEnergy()) + " " + std::to_string(p_player.GetMissiles());
    for (int kind = 0; kind < 3; ++kind)
        text += " | " + TestShop::Fitted(p_player, kind);
    for (int slot = 0; slot < 4; ++slot)
    {
        const std::string weapon = TestShop::Weapon(p_player, slot);
        text += " | " + (weapon.empty() ? std::string(ShipDisplayPanel::NO_WEAPON) : weapon);
    }
    return text;
}

// The cargo in the inventory's order: "(count) name [kind]".
std::string Cargo(PlayerShip& p_player)
{
    std::string text;
    p_player.GetCargoList()->ForEach([&text](Part* p_part, int p_quantity, int p_kind) {
        text += (text.empty() ? "" : ", ") + ("(" + std::to_string(p_quantity) + ") ") + p_part->GetName() + " [" +
                std::to_string(p_kind) + "]";
    });
    return text;
}

// The round of shopping a player makes from the briefing, in the real
// application with its window, in the world of TestShop. Every input is
// injected mouse motion and buttons: the global cursor follows the mouse
// at twice its counts, as it follows a player's, so it only stands on even
// points. Labels are placed when drawn and the devices are polled after
// drawing, so every move and every button settles over passes of its own.
class ShopDragTest : public ScratchFolder, protected ShopHand
{
protected:
    // The briefing's "Shop" button.
    static constexpr int SHOP_X = 705;
    static constexpr int SHOP_Y = 680;
    // The shop's "Done".
    static constexpr int DONE_X = 850;
    static constexpr int DONE_Y = 680;
    // A point inside the frame of "Insufficient Funds!", clear of its text.
    static constexpr int MESSAGE_X = 400;
    static constexpr int MESSAGE_Y = 330;

    void SetUp() override
    {
        ScratchFolder::SetUp();
        ASSERT_TRUE(WidgetArt::Write());
        TestShop::WriteArt();
        TestShop::Open();
        g_mission.SetFile(TestShop::CAMPAIGN_FILE);
        BriefingMode::SetShopFactory(TestShop::MakeScreen);
        m_harness.SetModeFactory([](int p_code) -> Mode* {
            if (p_code != Mode::CODE_BRIEFING)
                return new LogosMode;
            auto* briefing = new BriefingMode;
            briefing->Init(nullptr);
            return briefing;
        });
        ASSERT_TRUE(m_harness.Start());
        ASSERT_TRUE(m_harness.RunPasses(1));
        ASSERT_NE(Briefing(), nullptr);
        // Wherever an earlier test left the cursor, a long move to the
        // top-left holds it at the corner.
        m_harness.MouseMove(-2000, -2000);
        Settle();
        m_x = 0;
        m_y = 0;
        ExpectCursorAt(0, 0);
    }

    void TearDown() override
    {
        m_harness.Stop();
        BriefingMode::SetShopFactory(nullptr);
        ShopScreen::SetPlayer(nullptr);
        ShopScreen::SetCursor(nullptr);
        g_mission.SetFile(nullptr);
        g_mission.ClearNames();
        TestShop::Close();
        ScratchFolder::TearDown();
    }

    BriefingMode* Briefing() { return dynamic_cast<BriefingMode*>(m_harness.App().GetMode()); }

    ShopScreen& Screen() override
    {
        auto* shop = Briefing() != nullptr ? dynamic_cast<ShopScreen*>(Briefing()->GetShopView()) : nullptr;
        if (shop == nullptr)
            throw std::logic_error("the shop is not open");
        return *shop;
    }

    // Injected input takes one pass to be polled and the next to be seen.
    void Settle() { ASSERT_TRUE(m_harness.RunPasses(2)); }

    void ExpectCursorAt(int p_x, int p_y)
    {
        int x = -1;
        int y = -1;
        g_cursor.GetPosition(x, y);
        EXPECT_EQ(x, p_x);
        EXPECT_EQ(y, p_y);
    }

    // Moves the cursor to the even point at or below and right of (p_x, p_y).
    void MoveTo(int p_x, int p_y) override
    {
        const int x = p_x + p_x % 2;
        const int y = p_y + p_y % 2;
        m_harness.MouseMove((x - m_x) / 2, (y - m_y) / 2);
        Settle();
        m_x = x;
        m_y = y;
        ExpectCursorAt(x, y);
    }

    void LeftButton(bool p_down) override
    {
        m_harness.MouseButton(SDL_BUTTON_LEFT, p_down);
        Settle();
    }

    // Presses, carries over a point half way and lets go.
    void Drag(int p_fromX, int p_fromY, int p_toX, int p_toY) override
    {
        MoveTo(p_fromX, p_fromY);
        LeftButton(true);
        MoveTo((p_fromX + p_toX) / 2, (p_fromY + p_toY) / 2);
        MoveTo(p_toX, p_toY);
        LeftButton(false);
    }

    // What the open shop shows of the pilot, in the words of Fitting.
    std::string Shown()
    {
        ShipDisplayPanel& ship = TestShop::Ship(Screen());
        std::string text = std::string(TestShop::Funds(Screen()).GetValueText()) + " ammo " + ship.GetAmmoText(0) +
                           " " + ship.GetAmmoText(1) + " " + ship.GetAmmoText(2);
        for (int slot = 0; slot < ShipDisplayPanel::SLOTS; ++slot)
            text += std::string(" | ") + ship.GetSlot(slot).GetText();
        return text;
    }

    // The pilot and the screen after a step: the mounts as "Laser | - | - | -";
    // the engine, the shield, energy and missiles are those the pilot began with.
    void Expect(int p_money, int p_bullets, const char* p_hull, std::string p_mounts, const std::string& p_cargo)
    {
        for (size_t at = p_mounts.find('-'); at != std::string::npos; at = p_mounts.find('-', at))
            p_mounts.replace(at, 1, ShipDisplayPanel::NO_WEAPON);
        const std::string fitting = "$" + std::to_string(p_money) + " ammo " + std::to_string(p_bullets) + " 0 0 | " +
                                    p_hull + " | Cargo Thrusters | Tin-foil Plating | " + p_mounts;
        EXPECT_EQ(Fitting(*g_player), fitting);
        EXPECT_EQ(Shown(), fitting) << "what the shop shows";
        EXPECT_EQ(Cargo(*g_player), p_cargo);
    }

    // The colour of a point of the last frame, as "r g b".
    std::string Colour(int p_x, int p_y)
    {
        const GuiHarness::Pixel pixel = m_harness.ReadPixel(p_x, p_y);
        return std::to_string(pixel.r) + " " + std::to_string(pixel.g) + " " + std::to_string(pixel.b);
    }

    bool ShopButtonShows()
    {
        const Rgb up = WidgetArt::BUTTON_UP;
        return Colour(SHOP_X + 2, SHOP_Y + 2) ==
               std::to_string(up.r) + " " + std::to_string(up.g) + " " + std::to_string(up.b);
    }

    GuiHarness m_harness;
    // Where the cursor stands.
    int m_x = 0;
    int m_y = 0;
};

TEST_F(ShopDragTest, ARoundOfShoppingByMouseIsSavedAndTheBriefingComesBack)
{
    g_player->GetCargoList()->Add("Ember Cell", 3, 1);
    ASSERT_TRUE(ShopButtonShows());
    ClickButton(*Briefing()->GetShopButton());
    ASSERT_TRUE(Briefing()->IsShopOpen());
    EXPECT_STREQ(Screen().GetTitle(), "Test Yard");
    EXPECT_FALSE(ShopButtonShows());
    Expect(20000, 500, "Cargo Hull", "Machine Gun | - | - | -", "(1) Ember Cell [3]");

    int x = 0;
    int y = 0;
    // Each step, then the pilot's money, bullets, hull, mounts and cargo (the
    // engine, the shield, energy and missiles never change).
    const struct
    {
        const char* what;
        std::function<void()> act;
        int money;
        int bullets;
        const char* hull;
        const char* mounts;
        const char* cargo;
    } steps[] = {
        {"a laser bought onto the inventory", [&] { Buy(5, 1, INVENTORY_X, INVENTORY_Y); }, 10000, 500, "Cargo Hull",
         "Machine Gun | - | - | -", "(1) Laser [5], (1) Ember Cell [3]"},
        {"fitted on the right mount",
         [&] {
             SlotPoint(5, x, y);
             DragFromInventory(0, x, y);
         },
         10000, 500, "Cargo Hull", "Machine Gun | - | Laser | -", "(1) Ember Cell [3]"},
        {"moved to the rear mount",
         [&] {
             SlotPoint(6, x, y);
             DragSlot(5, x, y);
         },
         10000, 500, "Cargo Hull", "Machine Gun | - | - | Laser", "(1) Ember Cell [3]"},
        {"taken off onto the inventory", [&] { DragSlot(6, INVENTORY_X, INVENTORY_Y); }, 10000, 500, "Cargo Hull",
         "Machine Gun | - | - | -", "(1) Laser [5], (1) Ember Cell [3]"},
        {"sold for a third of its price", [&] { DragFromInventory(0, SALE_X, SALE_Y); }, 13333, 500, "Cargo Hull",
         "Machine Gun | - | - | -", "(1) Ember Cell [3]"},
        {"a hull bought onto the ship display, the old one stored",
         [&] {
             SlotPoint(0, x, y);
             Buy(0, 1, x, y);
         },
         12333, 500, "Priced Hull", "Machine Gun | - | - | -", "(1) Cargo Hull [0], (1) Ember Cell [3]"},
        {"a pack of bullets", [&] { ClickButton(TestShop::Sale(Screen()).GetAmmoButton(0)); }, 11833, 600,
         "Priced Hull", "Machine Gun | - | - | -", "(1) Cargo Hull [0], (1) Ember Cell [3]"},
        {"a weapon the pilot cannot afford: the message for two seconds",
         [&] {
             EXPECT_FALSE(TestShop::MessageShown());
             const std::string clear = Colour(MESSAGE_X, MESSAGE_Y);
             Buy(5, 2, INVENTORY_X, INVENTORY_Y);
             EXPECT_TRUE(TestShop::MessageShown());
             EXPECT_NE(Colour(MESSAGE_X, MESSAGE_Y), clear) << "the message drawn";
             // A quarter second a pass from the refusal.
             m_harness.SetFrameSeconds(0.25);
             ASSERT_TRUE(m_harness.RunPasses(7));
             EXPECT_TRUE(TestShop::MessageShown()) << "after 1.75 s";
             ASSERT_TRUE(m_harness.RunPasses(1));
             EXPECT_FALSE(TestShop::MessageShown()) << "after 2.0 s";
             EXPECT_EQ(Colour(MESSAGE_X, MESSAGE_Y), clear);
             m_harness.SetFrameSeconds(GuiHarness::FRAME_SECONDS);
         },
         11833, 600, "Priced Hull", "Machine Gun | - | - | -", "(1) Cargo Hull [0], (1) Ember Cell [3]"},
        {"a power plant dropped on the ship display stays stored",
         [&] {
             SlotPoint(0, x, y);
             DragFromInventory(1, x, y);
         },
         11833, 600, "Priced Hull", "Machine Gun | - | - | -", "(1) Cargo Hull [0], (1) Ember Cell [3]"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.act();
        Expect(step.money, step.bullets, step.hull, step.mounts, step.cargo);
    }

    const std::string fitting = Fitting(*g_player);
    Click(DONE_X + 6, DONE_Y + 6);
    ASSERT_NE(Briefing(), nullptr) << "the same mode goes on";
    EXPECT_FALSE(Briefing()->IsShopOpen());
    EXPECT_TRUE(ShopButtonShows()) << "the briefing is back";
    EXPECT_TRUE(m_harness.Boxes().empty());
    PlayerShip fresh(&g_mission);
    ASSERT_TRUE(fresh.LoadProfile(TestShop::PILOT_FILE));
    EXPECT_EQ(Fitting(fresh), fitting);
    // The file lists the newest first and a load puts each entry in front.
    EXPECT_EQ(Cargo(fresh), "(1) Ember Cell [3], (1) Cargo Hull [0]");
    EXPECT_STREQ(fresh.GetProfile().GetMission(), "One");
}
} // namespace
