#pragma once
#include <memory>
#include <string>

class Cursor;
class FundsPanel;
class Image;
class InventoryPanel;
class PartList;
class PartsForSalePanel;
class PlayerShip;
class ShipDisplayPanel;
class ShopScreen;
class ShopView;

// What the shop tests shop in, with a window or without: the shop's
// pictures, a small catalogue with known prices, the shop file that stocks
// it and a pilot (g_player) with known money, ammunition, parts and cargo,
// all in the working folder; and the ways a test finds the screen's panels
// and reads what the pilot has.
//
// Catalogue: hulls "Cargo Hull" 4000, "Priced Hull" 1000, "Cheap Hull" 2,
// "Cursed Hull" -50; engine "Cargo Thrusters" 2000; shield "Tin-foil
// Plating" 1000; power plant "Ember Cell" 6000; the machine gun "Machine
// Gun" 5000 and the built-in weapons ("Laser" 10000, "BFG" 100000).
// The campaign "Campaign\fixture.ini" has one mission, "One", briefed
// "Shop first." and shopping at "test.shp".
// The shop "Test Yard" stocks every category, the hulls in that order and a
// "Ghost Hull" the catalogue lacks; the weapons "Machine Gun", "Laser",
// "BFG". The pilot has $20000, 500 bullets, the cargo hull, thrusters and
// plating, the machine gun on the forward mount and an empty cargo.
class TestShop
{
public:
    static constexpr const char* CAMPAIGN_FILE = "Campaign\\fixture.ini";
    static constexpr const char* SHOP_FILE = "Campaign\\test.shp";
    static constexpr const char* PILOT_FILE = "Saves\\pilot.sav";
    static constexpr int MONEY = 20000;
    static constexpr int BULLETS = 500;

    // The world
    // The shop's own pictures, into "art" and "art\menu".
    static void WriteArt();
    // The part files, the catalogue (g_partCatalog) read from them, the
    // campaign and shop files and the pilot.
    static void Open();
    // Takes the pilot and the catalogue away.
    static void Close();
    // The shop screen the game's entry point hands the briefing.
    static std::unique_ptr<ShopView> MakeScreen(const char* p_shopFile, Image* p_background, PlayerShip* p_player,
                                                Cursor* p_cursor);

    // A screen's panels
    static FundsPanel& Funds(const ShopScreen& p_screen);
    static InventoryPanel& Inventory(const ShopScreen& p_screen);
    static ShipDisplayPanel& Ship(const ShopScreen& p_screen);
    static PartsForSalePanel& Sale(const ShopScreen& p_screen);
    // The top-left corner of row p_row of a drawn list, one unit inside.
    static void RowPoint(const PartList& p_list, int p_row, int& p_x, int& p_y);
    // Whether "Insufficient Funds!" shows.
    static bool MessageShown();

    // What the pilot has
    // The weapon on mount p_slot (0 to 3), or "".
    static std::string Weapon(const PlayerShip& p_player, int p_slot);
    // The fitted hull (0), engine (1) or shield generator (2), or "".
    static std::string Fitted(const PlayerShip& p_player, int p_kind);
};
