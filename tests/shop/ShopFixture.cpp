#include "ShopFixture.h"

#include <filesystem>
#include <stdexcept>

#include "content/ShopFile.h"
#include "engine/DropTarget.h"
#include "frontend/CategoryList.h"
#include "frontend/InventoryPanel.h"
#include "frontend/PartsForSalePanel.h"
#include "frontend/ShipDisplayPanel.h"
#include "frontend/ShopScreen.h"
#include "frontend/TimedMessageBox.h"
#include "world/CargoList.h"
#include "world/Engine.h"
#include "world/Hull.h"
#include "world/PartCatalog.h"
#include "world/PartFiles.h"
#include "world/PlayerShip.h"
#include "world/ShieldGenerator.h"
#include "world/Weapon.h"

namespace
{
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
    std::snprintf(path, sizeof path, "GOB/Parts/hull%03d.hul", p_number);
    ASSERT_TRUE(WriteHullData(data, path));
}
} // namespace

void ShopFixture::SetUp()
{
    ShopRig::SetUp();
    std::filesystem::create_directories("GOB/Parts");
    std::filesystem::create_directories("Campaign");
    std::filesystem::create_directories("Saves");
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
    g_partCatalog = std::make_unique<PartCatalog>();

    g_player = std::make_unique<PlayerShip>();
    m_player = g_player.get();
    m_player->GetProfile().SetFileName("Saves\\pilot.sav");
    m_player->GetProfile().SetMoney(20000);
    m_player->GetProfile().SetBullets(500);
    m_player->SetPart(0, "Cargo Hull");
    m_player->SetPart(1, "Cargo Thrusters");
    m_player->SetPart(2, "Tin-foil Plating");
    m_player->SetPart(5, "Machine Gun");
}

void ShopFixture::TearDown()
{
    CloseShop();
    g_player.reset();
    m_player = nullptr;
    g_partCatalog.reset();
    ShopRig::TearDown();
}

void ShopFixture::OpenShop()
{
    ShopFile::Shop shop;
    shop.name = "Test Yard";
    shop.categories[0] = {"Cargo Hull", "Priced Hull", "Cheap Hull", "Cursed Hull", "Ghost Hull"};
    shop.categories[1] = {"Cargo Thrusters"};
    shop.categories[2] = {"Tin-foil Plating"};
    shop.categories[3] = {"Ember Cell"};
    shop.categories[5] = {"Machine Gun", "Laser", "BFG"};
    ASSERT_TRUE(ShopFile::Write("Campaign/test.shp", shop));
    m_screen = std::make_unique<ShopScreen>("Campaign\\test.shp", nullptr, m_player, TheCursor());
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
    if (!done)
        m_screen->Draw();
    return done;
}

void ShopFixture::Click(int p_x, int p_y)
{
    At(p_x, p_y);
    Press();
    Step();
    Release();
    Step();
}

void ShopFixture::ClickButton(const Button& p_button)
{
    Click(static_cast<int>(p_button.GetX()) + 5, static_cast<int>(p_button.GetY()) + 5);
}

void ShopFixture::Drag(int p_fromX, int p_fromY, int p_toX, int p_toY)
{
    At(p_fromX, p_fromY);
    Press();
    Step();
    At((p_fromX + p_toX) / 2, (p_fromY + p_toY) / 2);
    Step();
    At(p_toX, p_toY);
    Step();
    Release();
    Step();
    Step();
}

void ShopFixture::Buy(int p_category, int p_row, int p_toX, int p_toY)
{
    PartsForSalePanel* sale = &Sale();
    if (sale->GetOpenCategory() == nullptr || sale->GetOpenCategory()->GetCategory() != p_category)
    {
        if (sale->GetOpenCategory() != nullptr)
            ClickButton(sale->GetBackButton());
        ASSERT_NE(sale->GetCategoryButton(p_category), nullptr);
        ClickButton(*sale->GetCategoryButton(p_category));
    }
    ASSERT_NE(sale->GetOpenCategory(), nullptr);
    int x = 0;
    int y = 0;
    RowPoint(sale->GetOpenCategory()->GetList(), p_row, x, y);
    Drag(x, y, p_toX, p_toY);
}

void ShopFixture::DragFromInventory(int p_row, int p_toX, int p_toY)
{
    int x = 0;
    int y = 0;
    RowPoint(Inventory().GetList(), p_row, x, y);
    Drag(x, y, p_toX, p_toY);
}

void ShopFixture::SlotPoint(int p_slot, int& p_x, int& p_y)
{
    Ship().GetSlotPosition(p_slot, &p_x, &p_y);
    p_x += 2;
    p_y += 2;
}

void ShopFixture::DragSlot(int p_slot, int p_toX, int p_toY)
{
    int x = 0;
    int y = 0;
    SlotPoint(p_slot, x, y);
    Drag(x, y, p_toX, p_toY);
}

std::vector<ShopPanel*> ShopFixture::Panels()
{
    return m_screen->GetPanels();
}

InventoryPanel& ShopFixture::Inventory()
{
    for (ShopPanel* panel : Panels())
        if (auto* found = dynamic_cast<InventoryPanel*>(panel))
            return *found;
    throw std::logic_error("no inventory");
}

ShipDisplayPanel& ShopFixture::Ship()
{
    for (ShopPanel* panel : Panels())
        if (auto* found = dynamic_cast<ShipDisplayPanel*>(panel))
            return *found;
    throw std::logic_error("no ship display");
}

PartsForSalePanel& ShopFixture::Sale()
{
    for (ShopPanel* panel : Panels())
        if (auto* found = dynamic_cast<PartsForSalePanel*>(panel))
            return *found;
    throw std::logic_error("no parts for sale");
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
    return m_player->GetCargoList()->Count(p_name, 0);
}

int ShopFixture::CargoEntries() const
{
    return m_player->GetCargoList()->Size();
}

std::string ShopFixture::Weapon(int p_slot) const
{
    const ::Weapon* weapon = m_player->GetWeapon(p_slot);
    return weapon != nullptr && weapon->GetName() != nullptr ? weapon->GetName() : "";
}

std::string ShopFixture::Fitted(int p_kind) const
{
    const Part* part = p_kind == 0 ? static_cast<const Part*>(m_player->GetHull())
                                   : (p_kind == 1 ? static_cast<const Part*>(m_player->GetEngine())
                                                  : static_cast<const Part*>(m_player->GetShield()));
    return part != nullptr && part->GetName() != nullptr ? part->GetName() : "";
}

bool ShopFixture::MessageShown() const
{
    return ShopScreen::GetMessageBox() != nullptr && ShopScreen::GetMessageBox()->IsShowing();
}
