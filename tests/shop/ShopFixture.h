#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ShopRig.h"

class Button;
class InventoryPanel;
class PartsForSalePanel;
class ShipDisplayPanel;
class ShopPanel;
class PlayerShip;
class ShopScreen;

// A shop open over a small catalogue with known prices, for a pilot with
// known money, ammunition, parts and cargo. The screen's panels stand where
// the screen puts them; a drag is scripted point by point, with a frame
// (update and draw, which places the list rows) after every move.
//
// Catalogue: hulls "Cargo Hull" 4000, "Priced Hull" 1000, "Cheap Hull" 2,
// "Cursed Hull" -50; engine "Cargo Thrusters" 2000; shield "Tin-foil
// Plating" 1000; power plant "Ember Cell" 6000; the machine gun "Machine
// Gun" 5000 and the built-in weapons ("Laser" 10000, "BFG" 100000).
class ShopFixture : public ShopRig
{
protected:
    // Places on the screen
    static constexpr int INVENTORY_X = 100;
    static constexpr int INVENTORY_Y = 400;
    static constexpr int SALE_X = 900;
    static constexpr int SALE_Y = 520;

    void SetUp() override;
    void TearDown() override;

    // Writes the shop file "Campaign\test.shp" (every category of the
    // catalogue, the hulls in the order above) and opens the shop.
    void OpenShop();
    void CloseShop();

    // One frame of the screen: update, then draw. True when "Done" closed it.
    bool Step();
    void Click(int p_x, int p_y);
    void ClickButton(const Button& p_button);
    // Presses at one point, carries to another and lets go.
    void Drag(int p_fromX, int p_fromY, int p_toX, int p_toY);
    // Opens category p_category of the parts for sale and drags its row
    // p_row to the point.
    void Buy(int p_category, int p_row, int p_toX, int p_toY);
    // Drags inventory row p_row to the point.
    void DragFromInventory(int p_row, int p_toX, int p_toY);
    // Drags the ship display's slot p_slot (3 to 6 the mounts) to the point.
    void DragSlot(int p_slot, int p_toX, int p_toY);
    void SlotPoint(int p_slot, int& p_x, int& p_y);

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
