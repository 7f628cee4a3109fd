/*
 * Implements the shop fixture's helpers on top of ShopRig. SetUp opens the test shop and takes the
 * global player, OpenShop builds a ShopScreen for that player and the rig's cursor, and each input
 * helper moves or presses the rig's mouse, then runs frames through Step. The query helpers read
 * the screen's panels and the player's money, cargo and fitted parts.
 */
#include "ShopFixture.h"

#include "frontend/InventoryPanel.h"
#include "frontend/PartsForSalePanel.h"
#include "frontend/ShipDisplayPanel.h"
#include "frontend/ShopScreen.h"
#include "support/TestShop.h"
#include "world/ships/CargoList.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"

void ShopFixture::SetUp()
{
    ShopRig::SetUp();
    TestShop::Open();
    m_player = g_player.get();
}

void ShopFixture::TearDown()
{
    // The screen is destroyed before TestShop::Close and the rig teardown, since it was built from
    // the shop file, the player and the cursor.
    CloseShop();
    TestShop::Close();
    m_player = nullptr;
    ShopRig::TearDown();
}

void ShopFixture::OpenShop()
{
    m_screen = std::make_unique<ShopScreen>(TestShop::SHOP_FILE, nullptr, m_player, TheCursor());
    // One frame runs straight away so the new screen has updated and drawn before the test reads
    // it.
    Step();
}

void ShopFixture::CloseShop()
{
    m_screen.reset();
}

bool ShopFixture::Step()
{
    Poll();
    const bool done = m_screen->Update(FRAME_SECONDS);
    // A screen whose update reports it is done is not drawn.
    if (!done)
        m_screen->Draw();
    return done;
}

void ShopFixture::MoveTo(int p_x, int p_y)
{
    At(p_x, p_y);
}

void ShopFixture::LeftButton(bool p_down)
{
    if (p_down)
        Press();
    else
        Release();
    Step();
}

void ShopFixture::Drag(int p_fromX, int p_fromY, int p_toX, int p_toY)
{
    At(p_fromX, p_fromY);
    Press();
    Step();
    // A frame at the midpoint, using integer halves, moves the cursor in steps instead of jumping
    // straight to the end.
    At((p_fromX + p_toX) / 2, (p_fromY + p_toY) / 2);
    Step();
    At(p_toX, p_toY);
    Step();
    Release();
    Step();
    // A second frame after the release gives the screen a chance to handle the drop.
    Step();
}

ShopScreen& ShopFixture::Screen()
{
    return *m_screen;
}

std::vector<ShopPanel*> ShopFixture::Panels()
{
    return m_screen->GetPanels();
}

InventoryPanel& ShopFixture::Inventory()
{
    return TestShop::Inventory(*m_screen);
}

ShipDisplayPanel& ShopFixture::Ship()
{
    return TestShop::Ship(*m_screen);
}

PartsForSalePanel& ShopFixture::Sale()
{
    return TestShop::Sale(*m_screen);
}

int ShopFixture::Money() const
{
    return m_player->GetMoney();
}

void ShopFixture::SetMoney(int p_money)
{
    m_player->GetProfile().SetMoney(p_money);
}

int ShopFixture::Cargo(const char* p_name) const
{
    // Counts only the parts stored under kind 0.
    return m_player->GetCargoList()->Count(p_name, 0);
}

int ShopFixture::CargoEntries() const
{
    return m_player->GetCargoList()->Size();
}

std::string ShopFixture::Weapon(int p_slot) const
{
    return TestShop::Weapon(*m_player, p_slot);
}

std::string ShopFixture::Fitted(int p_kind) const
{
    return TestShop::Fitted(*m_player, p_kind);
}

bool ShopFixture::MessageShown() const
{
    return TestShop::MessageShown();
}
