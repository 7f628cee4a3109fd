/*
 * SetUp runs after ScratchFolder's and puts the fixture's own texture list in g_textureList,
 * saving the old pointer. It then writes two hulls, an engine, a shield and a weapon into
 * GOB/Parts along with a hull bitmap. Only after those files exist are the global part catalogue
 * and player ship made, and the multiplayer state and kill tally reset. TearDown drops the player
 * before the catalogue and restores the texture list before the working folder is left.
 */
#include "support/ShipFolder.h"

#include <filesystem>

#include "content/BmpWriter.h"

#include "world/ships/KillTally.h"
#include "world/ships/PartCatalog.h"
#include "formats/PartFiles.h"
#include "world/space/PlayState.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"

namespace
{
void Put(std::string& p_bytes, uint32_t p_value, int p_count)
{
    // Low byte first: 300 with p_count 2 appends 0x2C then 0x01; bytes above p_count are dropped.
    for (int i = 0; i < p_count; ++i)
        p_bytes.push_back(static_cast<char>((p_value >> (8 * i)) & 0xFF));
}
}

void ShipFolder::SetUp()
{
    ScratchFolder::SetUp();
    m_pSavedTextures = g_textureList;
    g_textureList = &m_textures;
    std::filesystem::create_directories("GOB/Parts");
    HullData hull;
    hull.name = "Test Hull";
    hull.imageBase = HULL_BASE;
    hull.armour = HULL_ARMOUR;
    hull.maxRotation = HULL_ROTATION;
    hull.boxX = -12;
    hull.boxY = -8;
    hull.boxWidth = 24;
    hull.boxHeight = 16;
    // Two mounts, one at (16, 0) and one at (0, 8).
    hull.mounts[0] = {16, 0};
    hull.mounts[1] = {0, 8};
    ASSERT_TRUE(WriteHullData(hull, "GOB\\Parts\\hull000.hul"));
    // The second hull repeats the first except for its name, armour 200 and a box 48 wide.
    hull.name = "Heavy Hull";
    hull.armour = 200;
    hull.boxWidth = 48;
    ASSERT_TRUE(WriteHullData(hull, "GOB\\Parts\\hull001.hul"));
    EngineData engine;
    engine.name = "Test Engine";
    engine.minSpeed = 0;
    engine.maxSpeed = 400;
    engine.maxAcceleration = 200;
    ASSERT_TRUE(WriteEngineData(engine, "GOB\\Parts\\engine000.eng"));
    ShieldData shield;
    shield.name = "Test Shield";
    shield.strength = SHIELD_STRENGTH;
    shield.absorption = SHIELD_ABSORB;
    ASSERT_TRUE(WriteShieldData(shield, "GOB\\Parts\\shield000.sgr"));
    WeaponData gun;
    gun.name = "Machine Gun";
    gun.minDamage = 3;
    gun.maxDamage = 9;
    ASSERT_TRUE(WriteWeaponData(gun, "GOB\\Parts\\weapon000.wpn"));
    PutBitmap("art/hulls/test.bmp", FRAME_WIDTH, FRAME_HEIGHT);
    g_partCatalog = std::make_unique<PartCatalog>();
    g_player = std::make_unique<PlayerShip>(&g_mission);
    g_multiplayer = 0;
    g_currentPlayer = 0;
    g_killTally.Reset();
}

void ShipFolder::TearDown()
{
    g_player.reset();
    g_partCatalog.reset();
    g_multiplayer = 0;
    g_killTally.Reset();
    g_textureList = m_pSavedTextures;
    ScratchFolder::TearDown();
}

void ShipFolder::PutBitmap(const std::string& p_path, int p_width, int p_height)
{
    const std::filesystem::path path(p_path);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(BmpWriter::Write24(p_path, RgbImage(p_width, p_height, Rgb{90, 90, 120})));
}

std::string ShipFolder::EnemyBytes(const Enemy& p_enemy, bool p_withBox)
{
    std::string bytes;
    // The length goes in one byte, so only its low eight bits are written.
    Put(bytes, static_cast<uint32_t>(p_enemy.image.size()), 1);
    bytes += p_enemy.image;
    Put(bytes, p_enemy.minSpeed, 2);
    Put(bytes, p_enemy.maxSpeed, 2);
    Put(bytes, p_enemy.maxAccel, 2);
    Put(bytes, p_enemy.rotation, 2);
    Put(bytes, static_cast<uint32_t>(p_enemy.weapon.size()), 1);
    bytes += p_enemy.weapon;
    Put(bytes, p_enemy.health, 4);
    Put(bytes, p_enemy.shields, 4);
    Put(bytes, p_enemy.ai, 1);
    Put(bytes, p_enemy.faction, 1);
    // Without the box the record ends after the faction byte, giving ten fields.
    if (p_withBox)
    {
        // The signed offsets go out as their 16-bit patterns: the default boxX of -20 is written
        // as 0xEC, 0xFF.
        Put(bytes, static_cast<uint16_t>(p_enemy.boxX), 2);
        Put(bytes, static_cast<uint16_t>(p_enemy.boxY), 2);
        Put(bytes, p_enemy.boxWidth, 2);
        Put(bytes, p_enemy.boxHeight, 2);
    }
    return bytes;
}
