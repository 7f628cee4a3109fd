/*
 * Tests PlayerShip: fitting parts from a saved PilotProfile, keeping the fitted parts when a
 * profile names unknown ones, changing parts with SetPart and saving them, carrying the campaign's
 * mission through profiles, and Reset. The fixture's SavePilot writes a profile with the given
 * hull, engine and shield names and a fixed set of weapons. The tests then act on the shared
 * g_player and g_mission, replacing g_player with a fresh PlayerShip wherever a ship without
 * earlier state is needed. Parts are compared by pointer with g_partCatalog->Find, so the ship
 * must hold catalogue entries.
 */
#include <gtest/gtest.h>

#include "engine/draw/PhysicalDesc.h"
#include "support/ShipFolder.h"
#include "world/ships/CargoList.h"
#include "world/parts/Engine.h"
#include "world/parts/Hull.h"
#include "world/campaign/Mission.h"
#include "world/ships/PartCatalog.h"
#include "world/ships/PlayerShip.h"
#include "world/space/Projectile.h"
#include "world/parts/ShieldGenerator.h"
#include "world/weapons/Weapon.h"

namespace
{
// Uses the ShipFolder scratch folder and its global player and mission.
class PlayerShipTest : public ShipFolder
{
protected:
    // A saved pilot flying the test parts with a gun and a laser.
    void SavePilot(const char* p_file, const char* p_hull, const char* p_engine, const char* p_shield)
    {
        // Weapon slots 1 and 3 are saved as empty names, which load as no weapon, and an empty
        // cargo list is saved with the profile.
        PilotProfile profile(p_file);
        profile.SetPilotName("Vega");
        profile.SetMoney(1234);
        profile.SetHull(p_hull);
        profile.SetEngine(p_engine);
        profile.SetShield(p_shield);
        profile.SetWeapon(0, "Machine Gun");
        profile.SetWeapon(1, "");
        profile.SetWeapon(2, "Laser");
        profile.SetWeapon(3, "");
        CargoList cargo;
        ASSERT_TRUE(profile.Save(&cargo));
    }
};

TEST_F(PlayerShipTest, AProfileFitsItsParts)
{
    SavePilot("pilot.sav", "Test Hull", "Test Engine", "Test Shield");
    // The fixture provides g_player, so its state carries between calls within a test.
    PlayerShip& player = *g_player;
    ASSERT_TRUE(player.LoadProfile("pilot.sav"));
    EXPECT_EQ(player.GetHull(), g_partCatalog->Find("Test Hull", 0));
    EXPECT_EQ(player.GetEngine(), g_partCatalog->Find("Test Engine", 1));
    EXPECT_EQ(player.GetShield(), g_partCatalog->Find("Test Shield", 2));
    EXPECT_EQ(player.GetWeapon(0), g_partCatalog->Find("Machine Gun", 5));
    EXPECT_EQ(player.GetWeapon(1), nullptr);
    EXPECT_EQ(player.GetWeapon(2), g_partCatalog->Find("Laser", 5));
    // Armour and rotation come from the hull, speed 400 and acceleration 200 from Test Engine, and
    // shield points and absorb from Test Shield.
    EXPECT_EQ(player.GetArmour(), static_cast<uint32_t>(HULL_ARMOUR));
    EXPECT_EQ(player.GetMaxRotation(), HULL_ROTATION);
    EXPECT_EQ(player.GetMaxSpeed(), 400);
    EXPECT_EQ(player.GetMaxAcceleration(), 200);
    EXPECT_EQ(player.GetShieldPoints(), static_cast<uint32_t>(SHIELD_STRENGTH));
    EXPECT_EQ(player.GetAbsorb(), SHIELD_ABSORB);
    EXPECT_EQ(player.GetFaction(), 0);
    EXPECT_EQ(player.GetMoney(), 1234);
    // The box width of 24 comes from the hull, and the shield image is 24 times 1.7, truncated to
    // 40.
    EXPECT_EQ(player.GetPhysicalDesc()->GetBoxWidth(), 24u);
    EXPECT_EQ(player.GetShieldImage()->GetWidth(), static_cast<uint32_t>(24 * 1.7));
    EXPECT_FALSE(player.IsHostile());
    EXPECT_FALSE(player.LoadProfile(nullptr));
}

// A truncated or foreign profile naming parts the catalogue lacks keeps the
// hull and engine fitted before, and everything that came from them.
TEST_F(PlayerShipTest, UnknownPartsKeepTheFittedHullAndEngine)
{
    SavePilot("good.sav", "Test Hull", "Test Engine", "Test Shield");
    SavePilot("odd.sav", "Ghost Hull", "Ghost Engine", "Ghost Shield");
    PlayerShip& player = *g_player;
    player.LoadProfile("good.sav");
    // The second profile names only ghost parts, so the hull and engine loaded before remain.
    player.LoadProfile("odd.sav");
    EXPECT_EQ(player.GetHull(), g_partCatalog->Find("Test Hull", 0));
    EXPECT_EQ(player.GetEngine(), g_partCatalog->Find("Test Engine", 1));
    EXPECT_EQ(player.GetArmour(), static_cast<uint32_t>(HULL_ARMOUR));
    EXPECT_EQ(player.GetMaxSpeed(), 400);
    // The shield slot does empty and its points drop to zero.
    EXPECT_EQ(player.GetShield(), nullptr);
    EXPECT_EQ(player.GetShieldPoints(), 0u);
    // The earlier maximum shield stays.
    EXPECT_EQ(player.GetMaxShield(), static_cast<uint32_t>(SHIELD_STRENGTH));

    // A new pilot's ship that never had a hull still fires from its middle.
    g_player = std::make_unique<PlayerShip>(&g_mission);
    g_player->LoadProfile("odd.sav");
    EXPECT_EQ(g_player->GetHull(), nullptr);
    g_player->GetProfile().SetBullets(5);
    // The gun in slot 0 fires once bullets are set, and the caller owns and deletes the shot.
    Projectile* shot = g_player->Fire(0, true);
    EXPECT_NE(shot, nullptr);
    delete shot;
}

TEST_F(PlayerShipTest, PartsChangedAreSavedAndLoadedBack)
{
    SavePilot("pilot.sav", "Test Hull", "Test Engine", "Test Shield");
    PlayerShip& player = *g_player;
    player.LoadProfile("pilot.sav");
    // Part index 0 is the hull: Heavy Hull sets the armour to 200 and the box width to 48 at once.
    player.SetPart(0, "Heavy Hull");
    EXPECT_EQ(player.GetArmour(), 200u);
    EXPECT_EQ(player.GetPhysicalDesc()->GetBoxWidth(), 48u);
    // The shield image keeps its size until the next profile load.
    EXPECT_EQ(player.GetShieldImage()->GetWidth(), static_cast<uint32_t>(24 * 1.7));
    // Indexes 5 to 8 map to weapon slots 0 to 3. Index 7 with an unknown name empties slot 2,
    // index 8 puts the laser in slot 3, and index 5 with null empties slot 0, as the saved names
    // below show.
    player.SetPart(7, "No Weapon");
    player.SetPart(8, "Laser");
    player.SetPart(5, nullptr);
    const Weapon* laser = player.GetWeapon(3);
    // Giving a hull name to indexes 3 and 4 leaves the fitted hull unchanged.
    player.SetPart(3, "Test Hull");
    player.SetPart(4, "Test Hull");
    EXPECT_EQ(player.GetHull(), g_partCatalog->Find("Heavy Hull", 0));
    ASSERT_TRUE(player.SaveProfile());

    PilotProfile saved("pilot.sav");
    CargoList cargo;
    ASSERT_TRUE(saved.Load(&cargo));
    EXPECT_STREQ(saved.GetHull(), "Heavy Hull");
    EXPECT_STREQ(saved.GetEngine(), "Test Engine");
    EXPECT_STREQ(saved.GetShield(), "Test Shield");
    EXPECT_STREQ(saved.GetWeapon(0), "");
    EXPECT_STREQ(saved.GetWeapon(2), "");
    EXPECT_STREQ(saved.GetWeapon(3), "Laser");

    g_player = std::make_unique<PlayerShip>(&g_mission);
    g_player->LoadProfile("pilot.sav");
    EXPECT_EQ(g_player->GetWeapon(0), nullptr);
    // After a reload into a new ship, slot 3 holds the same catalogue laser.
    EXPECT_EQ(g_player->GetWeapon(3), laser);
    EXPECT_EQ(g_player->GetPhysicalDesc()->GetBoxWidth(), 48u);
}

// A pilot resumes the campaign where the profile left it, and a save records
// where the campaign is now.
TEST_F(PlayerShipTest, ProfilesCarryTheCampaignsMission)
{
    // Entry names Alpha as the first mission, and Beta's Next is endgame.
    MakeFile("campaign.ini", "[Entry]\nFirstMission=Alpha\n[Alpha]\nNext=Beta\n[Beta]\nNext=endgame\n");
    g_mission.SetFile("campaign.ini");
    SavePilot("pilot.sav", "Test Hull", "Test Engine", "Test Shield");
    {
        PilotProfile profile("pilot.sav");
        CargoList cargo;
        ASSERT_TRUE(profile.Load(&cargo));
        profile.SetMission("Beta");
        ASSERT_TRUE(profile.Save(&cargo));
    }
    // The campaign is put at Alpha first, so reading Beta after the load proves the profile moved
    // it.
    g_mission.LoadFirstMission();
    ASSERT_TRUE(g_player->LoadProfile("pilot.sav"));
    EXPECT_EQ(g_mission.GetMissionName(), "Beta");

    // An empty mission name starts the campaign from its first mission.
    {
        PilotProfile profile("pilot.sav");
        CargoList cargo;
        ASSERT_TRUE(profile.Load(&cargo));
        // An empty name must restart the campaign at Alpha.
        profile.SetMission("");
        ASSERT_TRUE(profile.Save(&cargo));
    }
    ASSERT_TRUE(g_player->LoadProfile("pilot.sav"));
    EXPECT_EQ(g_mission.GetMissionName(), "Alpha");

    g_mission.LoadMission("Beta");
    // The save records the campaign's current mission, not the name the profile was loaded with.
    ASSERT_TRUE(g_player->SaveProfile());
    PilotProfile saved("pilot.sav");
    CargoList cargo;
    ASSERT_TRUE(saved.Load(&cargo));
    EXPECT_STREQ(saved.GetMission(), "Beta");
}

TEST_F(PlayerShipTest, ResetStopsTheShip)
{
    PlayerShip& player = *g_player;
    // A fresh ship starts at (100, 500).
    EXPECT_DOUBLE_EQ(player.GetX(), 100.0);
    EXPECT_DOUBLE_EQ(player.GetY(), 500.0);
    PhysicalDesc& desc = *player.GetPhysicalDesc();
    desc.SetSpeed(300.0);
    desc.SetHeading(10.0);
    desc.SetTurnRate(45.0);
    desc.SetAcceleration(5.0);
    // Reset zeroes speed, turn rate and acceleration and sets the heading to 90.
    player.Reset();
    EXPECT_DOUBLE_EQ(desc.GetSpeed(), 0.0);
    EXPECT_DOUBLE_EQ(desc.GetHeading(), 90.0);
    EXPECT_DOUBLE_EQ(desc.GetTurnRate(), 0.0);
    EXPECT_DOUBLE_EQ(desc.GetAcceleration(), 0.0);
}
}
