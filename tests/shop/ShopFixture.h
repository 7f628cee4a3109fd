#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ShopRig.h"
#include "support/ShopHand.h"

class InventoryPanel;
class PartsForSalePanel;
class ShipDisplayPanel;
class ShopPanel;
class PlayerShip;
class ShopScreen;

// The shop of TestShop (its catalogue, shop file and pilot) open without a
// window. The screen's panels stand where the screen puts them; a drag is
// scripted point by point, with a frame (update and draw, which places the
// list rows) after every move.
class ShopFixture : public ShopRig, protected ShopHand
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the shop of "Campaign\test.shp".
    void OpenShop();
    void CloseShop();

    // One frame of the screen: update, then draw. True when "Done" closed it.
    bool Step();
    // The gestures: a frame after every button, a move drawn with the next.
    void MoveTo(int p_x, int p_y) override;
    void LeftButton(bool p_down) override;
    void Drag(int p_fromX, int p_fromY, int p_toX, int p_toY) override;
    ShopScreen& Screen() override;

    // What the pilot has
    int Money() const;
    void SetMoney(int p_money);
    int Cargo(const char* p_name) const;
    int CargoEntries() const;
    std::string Weapon(int p_slot) const;
    std::string Fitted(int p_kind) const;
    bool MessageShown() const;

    // The screen's panels
    std::vector<ShopPanel*> Panels();
    InventoryPanel& Inventory();
    ShipDisplayPanel& Ship();
    PartsForSalePanel& Sale();

    // The game's player ship (g_player), made for the test.
    PlayerShip* m_player = nullptr;
    std::unique_ptr<ShopScreen> m_screen;
};
