/*
 * Tests how EnemyShip loads an enemy record. Each test builds bytes from an Enemy value with
 * EnemyBytes, writes them into the ShipFolder scratch folder with MakeFile, and checks what Load
 * leaves on the ship: stats, weapon, armour, shields, faction, box and brain. A record is either
 * full, with a four-part box after the faction, or the ten-field form the editor writes, which
 * falls back to the hull frame at (0, 0). Truncated files, texts holding zero bytes, and round
 * trips through the game's EnemyRecord and the editor's CNmeFile are all checked against the same
 * byte builder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/draw/PhysicalDesc.h"
#include "formats/Fileio.h"
#include "support/ShipFolder.h"
#include "world/ships/CombatBrain.h"
#include "formats/EnemyRecord.h"
#include "world/ships/EnemyShip.h"
#include "world/ships/PartCatalog.h"
#include "world/ships/SpawnerBrain.h"
#include "world/weapons/Weapon.h"

namespace
{
// Adds one shared check for records whose box is missing or unusable.
class EnemyShipTest : public ShipFolder
{
protected:
    // A ship without a stored box: its hull frame at (0, 0), the shield
    // image 1.7 times that.
    static void ExpectTheHullFramesBox(const EnemyShip& p_ship)
    {
        const PhysicalDesc& desc = *p_ship.GetPhysicalDesc();
        EXPECT_EQ(desc.GetBoxX0(), 0);
        EXPECT_EQ(desc.GetBoxY0(), 0);
        EXPECT_EQ(desc.GetBoxWidth(), static_cast<uint32_t>(FRAME_WIDTH));
        EXPECT_EQ(desc.GetBoxHeight(), static_cast<uint32_t>(FRAME_HEIGHT));
        // The casts truncate toward zero; the 40 by 30 box in the first test gives 68 by 51.
        EXPECT_EQ(p_ship.GetShieldImage()->GetWidth(), static_cast<uint32_t>(FRAME_WIDTH * 1.7));
        EXPECT_EQ(p_ship.GetShieldImage()->GetHeight(), static_cast<uint32_t>(FRAME_HEIGHT * 1.7));
    }
};

TEST_F(EnemyShipTest, AFullRecordLoadsEveryField)
{
    // A default Enemy supplies every value checked below.
    Enemy enemy;
    MakeFile("Entity/air000.nme", EnemyBytes(enemy, true));
    EnemyShip ship;
    // The file is written with a forward slash but loaded by a backslash path, so Load must
    // resolve game-style paths.
    ASSERT_TRUE(ship.Load("Entity\\air000.nme"));
    EXPECT_EQ(ship.GetMinSpeed(), 100);
    EXPECT_EQ(ship.GetMaxSpeed(), 300);
    EXPECT_EQ(ship.GetMaxAcceleration(), 150);
    EXPECT_EQ(ship.GetMaxRotation(), 120);
    // Compared by pointer, so the ship holds the catalogue's own weapon entry.
    EXPECT_EQ(ship.GetWeapon(0), g_partCatalog->Find("Laser", 5));
    // Both armour values come from the record's health, and both shield values come from its
    // shields.
    EXPECT_EQ(ship.GetArmour(), 150u);
    EXPECT_EQ(ship.GetMaxArmour(), 150u);
    EXPECT_EQ(ship.GetShieldPoints(), 40u);
    EXPECT_EQ(ship.GetMaxShield(), 40u);
    EXPECT_EQ(ship.GetAbsorb(), 10u);
    EXPECT_EQ(ship.GetFaction(), 1);
    const PhysicalDesc& desc = *ship.GetPhysicalDesc();
    // The stored box is centred on the ship, and its 40 by 30 size sets the shield image to 68 by
    // 51.
    EXPECT_EQ(desc.GetBoxX0(), -20);
    EXPECT_EQ(desc.GetBoxY0(), -15);
    EXPECT_EQ(desc.GetBoxWidth(), 40u);
    EXPECT_EQ(desc.GetBoxHeight(), 30u);
    EXPECT_EQ(ship.GetShieldImage()->GetWidth(), 68u);
    EXPECT_EQ(ship.GetShieldImage()->GetHeight(), 51u);
    // The width comes from the hull frame, not from the box.
    EXPECT_EQ(ship.GetWidth(), static_cast<uint32_t>(FRAME_WIDTH));
    ASSERT_NE(ship.GetBrain(), nullptr);
    EXPECT_TRUE(ship.IsHostile());
}

// The editor writes ten fields: the box is then the hull frame at (0, 0).
TEST_F(EnemyShipTest, TheEditorsTenFieldsGiveTheHullFramesBox)
{
    Enemy enemy;
    MakeFile("Entity/air000.nme", EnemyBytes(enemy, false));
    EnemyShip ship;
    ASSERT_TRUE(ship.Load("Entity\\air000.nme"));
    ExpectTheHullFramesBox(ship);
}

// A box written as zeros is a box of zeros, not a missing one.
TEST_F(EnemyShipTest, AZeroBoxIsUsedAsWritten)
{
    Enemy enemy;
    enemy.boxX = enemy.boxY = 0;
    enemy.boxWidth = enemy.boxHeight = 0;
    MakeFile("e.nme", EnemyBytes(enemy, true));
    EnemyShip ship;
    ASSERT_TRUE(ship.Load("e.nme"));
    // Whether a box exists depends only on the file's length, never on the values in it.
    EXPECT_EQ(ship.GetPhysicalDesc()->GetBoxWidth(), 0u);
}

TEST_F(EnemyShipTest, EveryTruncationLoadsWithoutHarm)
{
    Enemy enemy;
    const std::string full = EnemyBytes(enemy, true);
    // Every strict prefix is tried, from the empty file to one byte short, and each must still
    // load and get a brain.
    for (size_t length = 0; length < full.size(); ++length)
    {
        MakeFile("cut.nme", full.substr(0, length));
        EnemyShip ship;
        EXPECT_TRUE(ship.Load("cut.nme")) << length;
        ASSERT_NE(ship.GetBrain(), nullptr) << length;
        // The box takes the last eight bytes, so any shorter prefix ends before it and X0 stays 0.
        if (length < full.size() - 8)
        {
            EXPECT_EQ(ship.GetPhysicalDesc()->GetBoxX0(), 0) << length;
        }
    }
    // Cut inside the health: the armour is what was read, the rest zeros.
    MakeFile("cut.nme", full.substr(0, 1 + enemy.image.size() + 8 + 1 + enemy.weapon.size() + 2));
    // The prefix is a length byte and the image, eight bytes of speeds, a length byte and the
    // weapon, then two bytes into the health. Getting 150 shows those bytes are kept while the
    // unread shields stay zero.
    EnemyShip ship;
    // The result is not checked, because the loop above already shows that truncated files load.
    ship.Load("cut.nme");
    EXPECT_EQ(ship.GetArmour(), 150u);
    EXPECT_EQ(ship.GetShieldPoints(), 0u);
}

// A box cut short is no box: the ship gets its hull frame at (0, 0), as a
// ten-field file does, never a box nothing can hit.
TEST_F(EnemyShipTest, ABoxCutShortIsNoBox)
{
    Enemy enemy;
    const std::string full = EnemyBytes(enemy, true);
    const std::string tenFields = EnemyBytes(enemy, false);
    // The cuts run from the end of the ten fields to one byte short of a full box, each two-byte
    // field cut inside and after.
    const struct
    {
        const char* where;
        size_t length;
    } cuts[] = {
        {"after the faction", tenFields.size()},   {"inside box x", tenFields.size() + 1},
        {"after box x", tenFields.size() + 2},     {"inside box y", tenFields.size() + 3},
        {"after box y", tenFields.size() + 4},     {"inside the width", tenFields.size() + 5},
        {"after the width", tenFields.size() + 6}, {"inside the height", tenFields.size() + 7},
    };
    for (const auto& cut : cuts)
    {
        // Labels any failure with where the cut falls.
        SCOPED_TRACE(cut.where);
        MakeFile("cut.nme", full.substr(0, cut.length));
        EnemyShip ship;
        ASSERT_TRUE(ship.Load("cut.nme"));
        ExpectTheHullFramesBox(ship);
        // The health comes before the box, so it survives every cut.
        EXPECT_EQ(ship.GetArmour(), enemy.health);
    }
}

// A text ends at its first zero byte, in the game and in the game file
// editor alike, and is written back without the rest.
TEST_F(EnemyShipTest, ATextEndsAtItsFirstZeroByte)
{
    Enemy enemy;
    // The lengths are given explicitly because the C-string constructor would stop at the zero
    // byte itself.
    enemy.image = std::string("art\\hulls\\test.bmp\0junk", 23);
    enemy.weapon = std::string("Laser\0Pistol", 12);
    MakeFile("e.nme", EnemyBytes(enemy, true));

    EnemyRecord game;
    // The game's reader must keep only the text before the zero and see the full record's box.
    ASSERT_TRUE(game.Read("e.nme"));
    EXPECT_EQ(game.image, HULL_BASE);
    EXPECT_EQ(game.weapon, "Laser");
    EXPECT_EQ(game.health, enemy.health);
    EXPECT_TRUE(game.hasBox);
    CNmeFile editor;
    // The editor's reader takes a full path from PathOf and must cut the texts the same way.
    ASSERT_TRUE(editor.load(PathOf("e.nme")));
    EXPECT_EQ(editor.m_image, HULL_BASE);
    EXPECT_EQ(editor.m_weapon, "Laser");
    EXPECT_EQ(editor.m_health, enemy.health);
    EnemyShip ship;
    ASSERT_TRUE(ship.Load("e.nme"));
    EXPECT_EQ(ship.GetWeapon(0), g_partCatalog->Find("Laser", 5));
    EXPECT_EQ(ship.GetWidth(), static_cast<uint32_t>(FRAME_WIDTH));

    // A default Enemy holds exactly the cut texts, so it gives the bytes each writer must produce:
    // full from the game, ten fields from the editor.
    Enemy clean;
    ASSERT_TRUE(game.Write(PathOf("game.nme").c_str()));
    EXPECT_EQ(ReadFile("game.nme"), EnemyBytes(clean, true));
    ASSERT_TRUE(editor.save(PathOf("editor.nme")));
    EXPECT_EQ(ReadFile("editor.nme"), EnemyBytes(clean, false));
}

TEST_F(EnemyShipTest, MissingFilesAndUnknownWeaponsLeaveTheShipBare)
{
    // A null name and a missing file both fail, leaving no brain and zero armour, and the same
    // object then loads normally.
    EnemyShip ship;
    EXPECT_FALSE(ship.Load(nullptr));
    EXPECT_FALSE(ship.Load("Entity\\nothing.nme"));
    EXPECT_EQ(ship.GetBrain(), nullptr);
    EXPECT_EQ(ship.GetArmour(), 0u);
    Enemy enemy;
    enemy.weapon = "Death Ray";
    MakeFile("e.nme", EnemyBytes(enemy, true));
    ASSERT_TRUE(ship.Load("e.nme"));
    // An unknown weapon name leaves slot 0 empty, and firing an empty slot gives null.
    EXPECT_EQ(ship.GetWeapon(0), nullptr);
    EXPECT_EQ(ship.Fire(0, false), nullptr);
}

TEST_F(EnemyShipTest, TheBrainIndexPicksTheBrainAndASecondLoadKeepsIt)
{
    const struct
    {
        uint8_t ai;
        bool spawner;
    } cases[] = {{0, false}, {1, true}, {2, false}, {255, false}};
    for (const auto& c : cases)
    {
        Enemy enemy;
        enemy.ai = c.ai;
        MakeFile("e.nme", EnemyBytes(enemy, true));
        EnemyShip ship;
        ship.Load("e.nme");
        AIBrain* brain = ship.GetBrain();
        ASSERT_NE(brain, nullptr);
        EXPECT_EQ(dynamic_cast<SpawnerBrain*>(brain) != nullptr, c.spawner) << int(c.ai);
        EXPECT_EQ(dynamic_cast<CombatBrain*>(brain) != nullptr, !c.spawner) << int(c.ai);
        ship.Load("e.nme");
        // A second load keeps the same brain object.
        EXPECT_EQ(ship.GetBrain(), brain);
    }
}

// Faction 0 is friendly for collisions and still hostile for the level.
TEST_F(EnemyShipTest, FactionAndHostilityAreSeparate)
{
    Enemy enemy;
    enemy.faction = 0;
    MakeFile("e.nme", EnemyBytes(enemy, true));
    EnemyShip ship;
    ship.Load("e.nme");
    EXPECT_EQ(ship.GetFaction(), 0);
    EXPECT_TRUE(ship.IsHostile());
}

// The editor's record classes write exactly the bytes the game reads.
TEST_F(EnemyShipTest, TheEditorsRecordsAreWhatTheGameReads)
{
    // A health of 300000 is too big for two bytes, so the field is wider.
    CNmeFile record;
    record.m_image = HULL_BASE;
    record.m_minSpeed = 100;
    record.m_maxSpeed = 300;
    record.m_maxAccel = 150;
    record.m_rotInc = 120;
    record.m_weapon = "Laser";
    record.m_health = 300000;
    record.m_shields = 40;
    record.m_ai = 1;
    record.m_faction = 0;
    std::filesystem::create_directories("Entity");
    ASSERT_TRUE(record.save(PathOf("Entity/air001.nme")));
    Enemy expected;
    expected.health = 300000;
    expected.ai = 1;
    expected.faction = 0;
    // The other fields written by the editor match Enemy's defaults, so only these three differ
    // from a default record.
    EXPECT_EQ(ReadFile("Entity/air001.nme"), EnemyBytes(expected, false));

    EnemyShip ship;
    ASSERT_TRUE(ship.Load("Entity\\air001.nme"));
    EXPECT_EQ(ship.GetArmour(), 300000u);
    EXPECT_EQ(ship.GetMaxRotation(), 120);
    EXPECT_EQ(ship.GetFaction(), 0);
    // Brain index 1 gives a spawner here too.
    EXPECT_NE(dynamic_cast<SpawnerBrain*>(ship.GetBrain()), nullptr);

    // And the editor reads the game's full records, ignoring the box.
    MakeFile("Entity/air002.nme", EnemyBytes(expected, true));
    // The editor's reader must take a full record and stop before the box.
    CNmeFile back;
    ASSERT_TRUE(back.load(PathOf("Entity/air002.nme")));
    EXPECT_EQ(back.m_image, HULL_BASE);
    EXPECT_EQ(back.m_weapon, "Laser");
    EXPECT_EQ(back.m_health, 300000u);
    EXPECT_EQ(back.m_ai, 1);
    EXPECT_EQ(back.m_faction, 0);
}
}
