/*
 * Tests the weapon parts held in the global part catalogue: placing a shot at a mount turned with
 * the shooter's heading, damage rolls drawn through GameRandom, loading weapon files written with
 * WriteWeaponData, firing intervals, projectile kinds, starting speeds and shot lifetimes. Find
 * fetches a weapon by name from g_partCatalog, so each catalogue test needs the WeaponTest fixture
 * to have filled that catalogue first. Damage checks reseed GameRandom so that they repeat on
 * every run. Projectiles returned by Fire are owned by the test through unique_ptr.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "engine/draw/PhysicalDesc.h"
#include "formats/GameRandom.h"
#include "support/ShipFolder.h"
#include "world/weapons/BFG.h"
#include "world/weapons/Bomb.h"
#include "world/weapons/Bullet.h"
#include "world/weapons/LaserBeam.h"
#include "world/weapons/Missile.h"
#include "world/weapons/MultiLaserBeam.h"
#include "formats/BinaryFile.h"
#include "world/weapons/MachineGun.h"
#include "world/ships/PartCatalog.h"
#include "formats/PartFiles.h"
#include "world/weapons/Weapon.h"

namespace
{
using WeaponTest = ShipFolder;

Weapon* Find(const char* p_name)
{
    // The result is cast to Weapon without a check, so only names of weapon parts may be passed
    // in.
    return static_cast<Weapon*>(g_partCatalog->Find(p_name, 5));
}

TEST_F(WeaponTest, LaunchPlacementTurnsTheMountWithTheShooter)
{
    struct Case
    {
        // Heading in degrees, the mount's offset from the shooter's centre, and the expected shot
        // position.
        double heading;
        uint16_t mountX, mountY;
        double x, y;
    };
    // The tables' pi of 22/7 leaves 90 degrees a little off.
    const double c90 = PhysicalDesc::TableCos(90);
    const double s90 = PhysicalDesc::TableSin(90);
    const Case cases[] = {
        {0.0, 16, 0, 116.0, 100.0},
        {90.0, 16, 0, 100.0 + 16 * c90, 100.0 + 16 * s90},
        // (0, 0) counts as one unit at heading + 90.
        {0.0, 0, 0, 100.0 + c90, 100.0 + s90},
        {0.0, 0, 10, 100.0 + 10 * c90, 100.0 + 10 * s90},
        // Far outside one turn, and not a number: taken modulo 360, and as 0.
        {720.0, 16, 0, 116.0, 100.0},
        {-360.0, 16, 0, 116.0, 100.0},
        {std::nan(""), 16, 0, 116.0, 100.0},
        {INFINITY, 16, 0, 116.0, 100.0},
    };
    for (const Case& c : cases)
    {
        PhysicalDesc shot;
        // The shooter stands at (100, 100). At heading 0 the mount (16, 0) lies along +x, giving
        // (116, 100). At 90 it turns toward +y through the table cosine and sine.
        Projectile::PlaceAtMount(&shot, 100.0, 100.0, c.heading, c.mountX, c.mountY);
        EXPECT_NEAR(shot.GetX(), c.x, 1e-9) << c.heading << " " << c.mountX << "," << c.mountY;
        EXPECT_NEAR(shot.GetY(), c.y, 1e-9) << c.heading << " " << c.mountX << "," << c.mountY;
    }
    // Checks the table values themselves: at 90 degrees x lands near 99.99 rather than 100, and y
    // near 116.
    EXPECT_NEAR(100.0 + 16 * c90, 99.99, 0.001);
    EXPECT_NEAR(100.0 + 16 * s90, 116.0, 0.0001);
    // Squares summed past 32 bits.
    PhysicalDesc far;
    // 65535 squared, twice over, is about 8.6e9 and does not fit in 32 bits, yet the distance must
    // still come out as 65535 × √2 ≈ 92680.
    Projectile::PlaceAtMount(&far, 0.0, 0.0, 0.0, 65535, 65535);
    EXPECT_NEAR(std::hypot(far.GetX(), far.GetY()), 65535.0 * std::sqrt(2.0), 1e-6);
}

TEST_F(WeaponTest, DamageRollsStayBelowTheMaximum)
{
    // With seed 7 the 2000 laser rolls below always give the same set of values.
    GameRandom::Seed(7);
    std::set<uint32_t> laser;
    for (int i = 0; i < 2000; ++i)
        laser.insert(Find("Laser")->RollDamage());
    // The values run from 8 to 19, which is 12 of them. GetDamage is 20 and is never rolled, so a
    // roll lies in [minimum, maximum).
    EXPECT_EQ(laser.size(), 12u);
    EXPECT_EQ(*laser.begin(), 8u);
    EXPECT_EQ(*laser.rbegin(), 19u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Find("BFG")->RollDamage(), 50000u);
    EXPECT_EQ(Find("Laser")->GetDamage(), 20);
}

// Weapon files: one value (no division by zero) and a maximum below the
// minimum (the unsigned span is larger than any draw: min + r).
TEST_F(WeaponTest, OddWeaponFilesRollSafely)
{
    // Load does not take its price from this field: both files below are expected to load with a
    // price of 5000.
    WeaponData gun;
    gun.name = "Machine Gun";
    gun.price = 99;
    gun.minDamage = 7;
    gun.maxDamage = 7;
    ASSERT_TRUE(WriteWeaponData(gun, "same.wpn"));
    gun.minDamage = 10;
    gun.maxDamage = 5;
    ASSERT_TRUE(WriteWeaponData(gun, "odd.wpn"));
    for (const char* path : {"same.wpn", "odd.wpn"})
    {
        BinaryFile file;
        ASSERT_TRUE(file.Open(path, "rb"));
        MachineGun weapon;
        weapon.Load(&file);
        EXPECT_EQ(weapon.GetPrice(), 5000);
        // Reseeding with 11 before the roll and again before Next makes r the same draw the roll
        // used, so the odd file's damage can be checked as exactly 10 + r.
        GameRandom::Seed(11);
        const uint32_t roll = weapon.RollDamage();
        GameRandom::Seed(11);
        const auto r = static_cast<uint32_t>(GameRandom::Next());
        EXPECT_EQ(roll, std::string(path) == "same.wpn" ? 7u : 10u + r) << path;
    }
}

// Every kind: its interval (the machine gun has none), its projectile, its
// ammunition kind and its shown rate.
TEST_F(WeaponTest, EveryKindFiresByItsInterval)
{
    struct Case
    {
        const char* name;
        // Time since the last shot, passed as Fire's last argument; zero means the weapon has no
        // interval.
        double interval;
        uint8_t type;
        uint8_t ammo;
        // Shots per second as shown: 1/interval where there is an interval (1/0.55 ≈ 1.818, 1/0.15
        // ≈ 6.667). The machine gun shows 20.
        float rate;
    };
    const Case cases[] = {
        {"Machine Gun", 0.0, 8, 8, 20.0f}, {"Laser", 0.5, 4, 4, 2.0f},          {"Multi-Laser", 1.0, 4, 4, 1.0f},
        {"Bomb", 0.55, 2, 1, 1.8181818f},  {"Missile", 0.15, 1, 1, 6.6666665f}, {"BFG", 5.0, 2, 4, 0.2f},
    };
    PhysicalDesc shooter;
    shooter.SetPosition(500.0, 500.0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Weapon* weapon = Find(c.name);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->GetAmmoKind(), c.ammo);
        EXPECT_FLOAT_EQ(weapon->GetFireRate(), c.rate);
        if (c.interval > 0.0)
        {
            // nextafter gives the largest double just below the interval. Firing that tiny bit
            // early must give no projectile.
            EXPECT_EQ(weapon->Fire(&shooter, 16, 0, 1, std::nextafter(c.interval, 0.0)), nullptr);
        }
        // Arguments are shooter, mount (16, 0), faction 1 and time since the last shot. Faction 1
        // is checked on the shot below.
        std::unique_ptr<Projectile> shot(weapon->Fire(&shooter, 16, 0, 1, c.interval));
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->GetType(), c.type);
        EXPECT_EQ(shot->GetFaction(), 1);
        EXPECT_GE(shot->GetDamage(), static_cast<uint32_t>(weapon->GetMinDamage()));
        // Each shot's damage lies in the same [minimum, maximum) range as RollDamage.
        EXPECT_LT(shot->GetDamage(), static_cast<uint32_t>(weapon->GetDamage()));
    }
    // The machine gun fires at every call, however soon.
    std::unique_ptr<Projectile> again(Find("Machine Gun")->Fire(&shooter, 0, 0, 0, 0.0));
    EXPECT_NE(again, nullptr);
}

TEST_F(WeaponTest, ShotsStartWithTheirKindsSpeed)
{
    PhysicalDesc shooter;
    // A shooter moving at 300 gives the speeds below. The bomb is fired from a shooter at 30 and
    // gets −20.
    shooter.SetSpeed(300.0);
    std::unique_ptr<Projectile> bullet(Find("Machine Gun")->Fire(&shooter, 16, 0, 0, 0.0));
    EXPECT_DOUBLE_EQ(bullet->GetPhysicalDesc()->GetSpeed(), 1500.0);
    std::unique_ptr<Projectile> missile(Find("Missile")->Fire(&shooter, 16, 0, 0, 1.0));
    EXPECT_DOUBLE_EQ(missile->GetPhysicalDesc()->GetSpeed(), 1324.0);
    EXPECT_DOUBLE_EQ(missile->GetPhysicalDesc()->GetAcceleration(), 300.0);
    EXPECT_EQ(missile->GetPhysicalDesc()->GetTriangleCount(), 2);
    shooter.SetSpeed(30.0);
    std::unique_ptr<Projectile> bomb(Find("Bomb")->Fire(&shooter, 16, 0, 0, 1.0));
    EXPECT_DOUBLE_EQ(bomb->GetPhysicalDesc()->GetSpeed(), -20.0);
}

TEST_F(WeaponTest, ABulletLivesOneSecond)
{
    PhysicalDesc shooter;
    std::unique_ptr<Projectile> bullet(Find("Machine Gun")->Fire(&shooter, 0, 0, 0, 0.0));
    // Two half-second steps make exactly 1 s, and the bullet is still alive. Only the next 0.01 s
    // ends it.
    bullet->Update(0.5f);
    bullet->Update(0.5f);
    EXPECT_FALSE(bullet->IsDead());
    bullet->Update(0.01f);
    EXPECT_TRUE(bullet->IsDead());
}

TEST_F(WeaponTest, AMissileExplodesAfterThreeSeconds)
{
    PhysicalDesc shooter;
    std::unique_ptr<Projectile> missile(Find("Missile")->Fire(&shooter, 0, 0, 0, 1.0));
    // Twelve quarter-second steps make exactly 3 s, and the missile is still alive. Only 3.01 s
    // ends it.
    for (int i = 0; i < 12; ++i)
        missile->Update(0.25f);
    EXPECT_FALSE(missile->IsDead());
    missile->Update(0.01f);
    EXPECT_TRUE(missile->IsDead());
}
}
