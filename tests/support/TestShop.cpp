/*
 * Builds the shop tests' world in the working folder: part files, a PartCatalog read from them, a
 * campaign and shop file, and a fitted pilot in g_player. Open writes the files before it makes
 * the catalogue and the pilot, and Close resets both globals. The remaining helpers find a
 * screen's panels by their dynamic type, turn a list row into a point inside it, and read the
 * pilot's fitted parts and weapons as names, with "" for nothing.
 */
#include "support/TestShop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "content/BmpWriter.h"
#include "content/ShopArt.h"
#include "content/ShopFile.h"
#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"
#include "frontend/FundsPanel.h"
#include "frontend/InventoryPanel.h"
#include "frontend/PartList.h"
#include "frontend/PartsForSalePanel.h"
#include "frontend/ShipDisplayPanel.h"
#include "frontend/ShopScreen.h"
#include "frontend/TimedMessageBox.h"
#include "world/parts/Engine.h"
#include "world/parts/Hull.h"
#include "world/ships/PartCatalog.h"
#include "formats/PartFiles.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"
#include "world/parts/ShieldGenerator.h"
#include "world/weapons/Weapon.h"

namespace
{
// Armour and maximum rotation grow with the number, so each hull file differs; hull 2 gets armour
// 102 and rotation 152. A failed ASSERT_TRUE returns from this helper only, not from the test.
void PutHull(int p_number, const char* p_name, int p_price)
{
    HullData data;
    data.name = p_name;
    data.price = p_price;
    data.armour = 100 + p_number;
    data.maxRotation = static_cast<uint16_t>(150 + p_number);
    data.boxWidth = 40;
    data.boxHeight = 40;
    char path[64];
    // %03d pads the number, so hull 3 is written to hull003.hul.
    std::snprintf(path, sizeof path, "GOB/Parts/hull%03d.hul", p_number);
    ASSERT_TRUE(WriteHullData(data, path));
}

// One file per part kind, each at index 000. Laser and BFG, which the shop also stocks, get no
// file here.
void WriteParts()
{
    std::filesystem::create_directories("GOB/Parts");
    PutHull(0, "Cargo Hull", 4000);
    PutHull(1, "Priced Hull", 1000);
    PutHull(2, "Cheap Hull", 2);
    PutHull(3, "Cursed Hull", -50);
    EngineData engine;
    engine.name = "Cargo Thrusters";
    engine.price = 2000;
    engine.minSpeed = 20;
    engine.maxSpeed = 180;
    engine.maxAcceleration = 90;
    ASSERT_TRUE(WriteEngineData(engine, "GOB/Parts/engine000.eng"));
    ShieldData shield;
    shield.name = "Tin-foil Plating";
    shield.price = 1000;
    shield.strength = 20;
    shield.absorption = 5;
    ASSERT_TRUE(WriteShieldData(shield, "GOB/Parts/shield000.sgr"));
    PowerPlantData plant;
    plant.name = "Ember Cell";
    plant.price = 6000;
    ASSERT_TRUE(WritePowerPlantData(plant, "GOB/Parts/powerplant000.pwp"));
    WeaponData gun;
    gun.name = "Machine Gun";
    gun.price = 5000;
    gun.minDamage = 3;
    gun.maxDamage = 9;
    ASSERT_TRUE(WriteWeaponData(gun, "GOB/Parts/weapon000.wpn"));
}

void WriteCampaign()
{
    std::filesystem::create_directories("Campaign");
    ShopFile::Shop shop;
    shop.name = "Test Yard";
    // Ghost Hull has no part file, so the shop names a part the catalogue lacks.
    shop.categories[0] = {"Cargo Hull", "Priced Hull", "Cheap Hull", "Cursed Hull", "Ghost Hull"};
    shop.categories[1] = {"Cargo Thrusters"};
    shop.categories[2] = {"Tin-foil Plating"};
    shop.categories[3] = {"Ember Cell"};
    shop.categories[5] = {"Machine Gun", "Laser", "BFG"};
    ASSERT_TRUE(ShopFile::Write("Campaign/test.shp", shop));
    // The single mission One takes its Shop from the shop file written above.
    std::ofstream("Campaign/fixture.ini") << "[Entry]\nFirstMission=One\n\n[One]\nShop=test.shp\nBrief=Shop first.\n";
}

// Returns the first panel whose dynamic type is Panel. When none matches it throws logic_error
// naming p_what, and GoogleTest reports that as a failure of the running test.
template <class Panel>
Panel& FindPanel(const ShopScreen& p_screen, const char* p_what)
{
    for (ShopPanel* panel : p_screen.GetPanels())
        if (auto* found = dynamic_cast<Panel*>(panel))
            return *found;
    throw std::logic_error(std::string("no ") + p_what);
}
} // namespace

void TestShop::WriteArt()
{
    std::filesystem::create_directories("art/menu");
    for (const NamedPicture& picture : ShopArt::Pictures())
    {
        // The tests' art folder is "art"; keep one folder whatever the case.
        std::string path = picture.path;
        // Comparing at position 0 matches only a prefix, so "Art/menu/x.bmp" becomes
        // "art/menu/x.bmp" while other paths stay as they are.
        if (path.rfind("Art/", 0) == 0)
            path.replace(0, 4, "art/");
        ASSERT_TRUE(BmpWriter::Write24(path, picture.image)) << path;
    }
}

// Slot numbers follow the shop's categories: 0 hull, 1 engine, 2 shield and 5 weapon. The pilot is
// made after the catalogue, and the parts are fitted by name.
void TestShop::Open()
{
    WriteParts();
    WriteCampaign();
    std::filesystem::create_directories("Saves");
    g_partCatalog = std::make_unique<PartCatalog>();

    g_player = std::make_unique<PlayerShip>(&g_mission);
    PlayerShip& player = *g_player;
    player.GetProfile().SetFileName(PILOT_FILE);
    player.GetProfile().SetMoney(MONEY);
    player.GetProfile().SetBullets(BULLETS);
    player.SetPart(0, "Cargo Hull");
    player.SetPart(1, "Cargo Thrusters");
    player.SetPart(2, "Tin-foil Plating");
    player.SetPart(5, "Machine Gun");
}

// Resets the globals in the reverse of the order Open made them.
void TestShop::Close()
{
    g_player.reset();
    g_partCatalog.reset();
}

// Returns a ShopScreen through its ShopView base, the type the game's entry point takes.
std::unique_ptr<ShopView> TestShop::MakeScreen(const char* p_shopFile, Image* p_background, PlayerShip* p_player,
                                               Cursor* p_cursor)
{
    return std::make_unique<ShopScreen>(p_shopFile, p_background, p_player, p_cursor);
}

FundsPanel& TestShop::Funds(const ShopScreen& p_screen)
{
    return FindPanel<FundsPanel>(p_screen, "funds");
}

InventoryPanel& TestShop::Inventory(const ShopScreen& p_screen)
{
    return FindPanel<InventoryPanel>(p_screen, "inventory");
}

ShipDisplayPanel& TestShop::Ship(const ShopScreen& p_screen)
{
    return FindPanel<ShipDisplayPanel>(p_screen, "ship display");
}

PartsForSalePanel& TestShop::Sale(const ShopScreen& p_screen)
{
    return FindPanel<PartsForSalePanel>(p_screen, "parts for sale");
}

// Each row is one Tahoma 12 line tall. Row 2 of a list at (100, 50) with a 14-pixel font gives
// (101, 79). The font comes from the shared list and is released afterwards.
void TestShop::RowPoint(const PartList& p_list, int p_row, int& p_x, int& p_y)
{
    Font* font = g_fontList.Get("Tahoma", 12, 0);
    p_x = static_cast<int>(p_list.GetX()) + 1;
    p_y = static_cast<int>(p_list.GetY()) + p_row * font->GetHeight() + 1;
    g_fontList.Release(font);
}

bool TestShop::MessageShown()
{
    // False both when no message box exists yet and when it exists but is hidden.
    return ShopScreen::GetMessageBox() != nullptr && ShopScreen::GetMessageBox()->IsShowing();
}

// ::Weapon names the class, because this method's own name hides it. The result is empty for an
// empty mount or a weapon without a name.
std::string TestShop::Weapon(const PlayerShip& p_player, int p_slot)
{
    const ::Weapon* weapon = p_player.GetWeapon(p_slot);
    return weapon != nullptr && weapon->GetName() != nullptr ? weapon->GetName() : "";
}

// Kind 0 is the hull, 1 the engine, and any other value the shield. Each is read through its Part
// base to get the name.
std::string TestShop::Fitted(const PlayerShip& p_player, int p_kind)
{
    const Part* part = p_kind == 0 ? static_cast<const Part*>(p_player.GetHull())
                                   : (p_kind == 1 ? static_cast<const Part*>(p_player.GetEngine())
                                                  : static_cast<const Part*>(p_player.GetShield()));
    return part != nullptr && part->GetName() != nullptr ? part->GetName() : "";
}
