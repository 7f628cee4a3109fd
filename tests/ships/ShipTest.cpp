/*
 * Checks the ship model through EnemyShip and the global player ship. The areas covered are damage
 * taken shield first then armour, the hit flash, speed limits, flight codes, bounties and
 * saturating money sums, kill counting, firing and ammunition, stats refreshed from fitted parts,
 * and the collision-box centre. Tests that touch g_player, g_killTally or g_multiplayer set every
 * value they later read before acting, so no result rests on what an earlier test left behind.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/draw/PhysicalDesc.h"
#include "support/ShipFolder.h"
#include "world/space/AIBrain.h"
#include "world/ships/EnemyShip.h"
#include "world/ships/KillTally.h"
#include "world/ships/Money.h"
#include "world/ships/PartCatalog.h"
#include "world/space/PlayState.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"
#include "world/space/Projectile.h"
#include "world/weapons/Weapon.h"

namespace
{
using ShipTest = ShipFolder;

// Shield first, at most absorb points a hit, the rest on the armour.
TEST_F(ShipTest, HitsTakeShieldThenArmour)
{
    // Each row gives the shield and armour before one hit, then what both values and the dead flag
    // must be after it. The third argument of SetShieldPoints, 10, is the most the shield takes
    // from a single hit.
    struct Case
    {
        uint32_t shield, armour, hit, shieldAfter, armourAfter;
        bool dead;
    };
    // Worked through: 100/50 hit by 25 loses 10 from the shield and 15 from the armour, giving
    // 90/35. A hit of 5 stays wholly on the shield. A 4-point shield takes 4 and the armour 21,
    // giving 0/29. 80 on 50 armour stops at 0 and kills. 100/5 hit by 40 puts 30 on 5 armour,
    // leaving 0 and dead.
    const Case cases[] = {
        {100, 50, 25, 90, 35, false}, {100, 50, 5, 95, 50, false}, {4, 50, 25, 0, 29, false},
        {0, 50, 20, 0, 30, false},    {0, 50, 80, 0, 0, true},     {100, 5, 40, 90, 0, true},
    };
    for (const Case& c : cases)
    {
        EnemyShip ship;
        ship.SetShieldPoints(c.shield, c.shield, 10);
        ship.SetArmour(c.armour, c.armour);
        ship.TakeDamage(c.hit);
        EXPECT_EQ(ship.GetShieldPoints(), c.shieldAfter) << c.shield << "/" << c.armour << " hit " << c.hit;
        EXPECT_EQ(ship.GetArmour(), c.armourAfter) << c.shield << "/" << c.armour << " hit " << c.hit;
        EXPECT_EQ(ship.IsDead(), c.dead);
        // Every case starts the flash, whether the hit landed on the shield, the armour or both.
        EXPECT_TRUE(ship.IsFlashing());
    }
}

TEST_F(ShipTest, TheFlashEndsAtTheFirstUpdateAfterASecond)
{
    EnemyShip ship;
    ship.SetArmour(50, 50);
    ship.TakeDamage(1);
    // The cap of 100 updates stops the loop if the flash never ends, so the test fails instead of
    // hanging.
    int updates = 0;
    while (ship.IsFlashing() && updates < 100)
    {
        ship.Update(0.25f);
        ++updates;
    }
    // The time runs 0.25 .. 1.0 (not above 1.0), then 1.25; the sixth ends it.
    EXPECT_EQ(updates, 6);
}

TEST_F(ShipTest, SpeedIsHeldBetweenTheLimits)
{
    EnemyShip ship;
    // The limits are 100 and 300. The third value is the acceleration that Thrust applies, as
    // FlightCodes shows with 200.
    ship.SetSpeedLimits(100, 300, 50);
    PhysicalDesc& desc = *ship.GetPhysicalDesc();
    desc.SetSpeed(100.0);
    desc.SetAcceleration(-40.0);
    // Slowing at the minimum leaves the speed at 100 and clears the acceleration instead of
    // letting the speed drop below the limit.
    ship.Update(0.1f);
    EXPECT_DOUBLE_EQ(desc.GetSpeed(), 100.0);
    EXPECT_DOUBLE_EQ(desc.GetAcceleration(), 0.0);
    desc.SetSpeed(350.0);
    desc.SetAcceleration(40.0);
    // 350 is above the 300 limit, so the update pulls the speed back to 300 and again zeroes the
    // acceleration.
    ship.Update(0.1f);
    EXPECT_DOUBLE_EQ(desc.GetSpeed(), 300.0);
    EXPECT_DOUBLE_EQ(desc.GetAcceleration(), 0.0);
}

TEST_F(ShipTest, FlightCodes)
{
    EnemyShip ship;
    ship.SetMaxRotation(90);
    ship.SetSpeedLimits(0, 400, 200);
    PhysicalDesc& desc = *ship.GetPhysicalDesc();
    // Turn code 2 gives minus the maximum rotation, 3 gives plus it, and another code such as 7
    // stops the turn. Thrust works the same way with the 200 from SetSpeedLimits.
    ship.Turn(2);
    EXPECT_DOUBLE_EQ(desc.GetTurnRate(), -90.0);
    ship.Turn(3);
    EXPECT_DOUBLE_EQ(desc.GetTurnRate(), 90.0);
    ship.Turn(7);
    EXPECT_DOUBLE_EQ(desc.GetTurnRate(), 0.0);
    ship.Thrust(0);
    EXPECT_DOUBLE_EQ(desc.GetAcceleration(), 200.0);
    ship.Thrust(1);
    EXPECT_DOUBLE_EQ(desc.GetAcceleration(), -200.0);
    ship.Thrust(5);
    EXPECT_DOUBLE_EQ(desc.GetAcceleration(), 0.0);
    ship.SetStrafe(2);
    EXPECT_DOUBLE_EQ(desc.GetSideFactor(), -1.0);
    // An unrecognised strafe code such as 9 leaves the side factor as it was. This differs from
    // Turn and Thrust, where the other codes reset the value to 0; here code 4 is what clears it.
    ship.SetStrafe(9);
    EXPECT_DOUBLE_EQ(desc.GetSideFactor(), -1.0);
    ship.SetStrafe(4);
    EXPECT_DOUBLE_EQ(desc.GetSideFactor(), 0.0);
}

TEST_F(ShipTest, BountyIsTenOrAHundredTimesTheMaximumArmour)
{
    // The bounty is ten times the maximum armour, or a hundred times with the flag: 150 gives 1500
    // and 15000.
    EXPECT_EQ(Ship::Bounty(150, false), 1500);
    EXPECT_EQ(Ship::Bounty(150, true), 15000);
    // UINT32_MAX times 100 is 429496729500, which is past 32 bits, so Bounty must compute and
    // return a 64-bit value.
    EXPECT_EQ(Ship::Bounty(UINT32_MAX, true), 429496729500LL);
}

TEST_F(ShipTest, MoneySumsSaturateToThe32BitRange)
{
    // INT32_MAX - 10 plus 15000 overflows 32 bits and is held at INT32_MAX. The negative side
    // clamps to INT32_MIN the same way, while an in-range sum such as 100 - 250 comes out exact.
    EXPECT_EQ(Money::Add(INT32_MAX - 10, 15000), INT32_MAX);
    EXPECT_EQ(Money::Add(INT32_MIN + 5, -10), INT32_MIN);
    EXPECT_EQ(Money::Add(100, -250), -150);
    EXPECT_EQ(Money::Add(0, INT64_MAX), INT32_MAX);
    g_player->GetProfile().SetMoney(INT32_MAX - 1);
    // A 64-bit bounty far above the 32-bit range, added to INT32_MAX - 1, still leaves the money
    // at INT32_MAX.
    g_player->AddMoney(Ship::Bounty(UINT32_MAX, true));
    EXPECT_EQ(g_player->GetMoney(), INT32_MAX);
}

// Outside mission play a kill pays nothing, but a two-player game still
// counts it for the pilot whose turn it is; the explosion has no level to go
// to and is dropped.
TEST_F(ShipTest, KillsOutsideMissionPlayCountButPayNothing)
{
    g_player->GetProfile().SetMoney(1000);
    // With two players, SwitchPlayer makes pilot 1 the current pilot, so the kill lands in slot 1
    // and slot 0 stays at 0.
    g_multiplayer = 1;
    g_killTally.SwitchPlayer();
    EnemyShip ship;
    // The ship gets a brain because, as the next test shows, only a ship with a brain counts a
    // kill.
    ship.SetBrain(ship.CreateBrain(0));
    ship.SetArmour(150, 150);
    ship.TakeDamage(500);
    EXPECT_TRUE(ship.IsDead());
    EXPECT_EQ(g_player->GetMoney(), 1000);
    EXPECT_EQ(g_killTally.GetKills(0), 0u);
    EXPECT_EQ(g_killTally.GetKills(1), 1u);
    // Hit again at armour 0: killed again.
    ship.TakeDamage(1);
    EXPECT_EQ(g_killTally.GetKills(1), 2u);
}

TEST_F(ShipTest, ShipsWithoutABrainCountNoKill)
{
    g_multiplayer = 1;
    EnemyShip ship;
    ship.SetArmour(1, 1);
    // Without SetBrain the ship still dies, but slot 0 of the tally stays at 0.
    ship.TakeDamage(5);
    EXPECT_EQ(g_killTally.GetKills(0), 0u);
}

TEST_F(ShipTest, KillTallyCountsForTheCurrentPilot)
{
    KillTally tally;
    // Kills go to the current pilot: one kill before SwitchPlayer goes to pilot 0, and two after
    // it go to pilot 1.
    tally.AddKill();
    tally.SwitchPlayer();
    tally.AddKill();
    tally.AddKill();
    EXPECT_EQ(tally.GetKills(0), 1u);
    EXPECT_EQ(tally.GetKills(1), 2u);
    // Indices outside 0 and 1 read as 0 instead of failing.
    EXPECT_EQ(tally.GetKills(2), 0u);
    EXPECT_EQ(tally.GetKills(-1), 0u);
    // Reset clears the counts and makes pilot 0 current again.
    tally.Reset();
    EXPECT_EQ(tally.GetKills(1), 0u);
    EXPECT_EQ(tally.GetCurrent(), 0);
}

TEST_F(ShipTest, SlotsOutsideZeroToThreeAndEmptySlotsFireNothing)
{
    EnemyShip ship;
    // Only weapon slot 0 holds a gun; Find is given both the part name and its kind.
    ship.SetWeapon(0, static_cast<Weapon*>(g_partCatalog->Find("Machine Gun", 5)));
    // -1 and 4 fall outside the slots, and slot 1 is empty, so each call returns nullptr without
    // firing.
    EXPECT_EQ(ship.Fire(-1, false), nullptr);
    EXPECT_EQ(ship.Fire(4, false), nullptr);
    EXPECT_EQ(ship.Fire(1, false), nullptr);
    Projectile* shot = ship.Fire(0, false);
    ASSERT_NE(shot, nullptr);
    EXPECT_DOUBLE_EQ(ship.GetReloadTimer(0), 0.0);
    // The caller owns the returned projectile and deletes it.
    delete shot;
}

// Only the player's ship needs ammunition, and only with the flag spends it.
TEST_F(ShipTest, ThePlayerSpendsOneRoundAShot)
{
    PlayerShip& player = *g_player;
    player.SetPart(5, "Machine Gun");
    player.GetProfile().SetBullets(1);
    // With one round, the first shot spends it, and the second shot then finds none and returns
    // nullptr.
    Projectile* shot = player.Fire(0, true);
    ASSERT_NE(shot, nullptr);
    delete shot;
    EXPECT_EQ(player.GetBullets(), 0);
    EXPECT_EQ(player.Fire(0, true), nullptr);
    // An enemy with the same gun needs none.
    EnemyShip enemy;
    // The enemy gets the player's own Weapon pointer and fires it with no rounds to spend.
    enemy.SetWeapon(0, player.GetWeapon(0));
    shot = enemy.Fire(0, false);
    EXPECT_NE(shot, nullptr);
    delete shot;
    // Without the flag the player's count is needed but not spent.
    player.GetProfile().SetBullets(3);
    shot = player.Fire(0, false);
    delete shot;
    EXPECT_EQ(player.GetBullets(), 3);
}

TEST_F(ShipTest, AmmunitionKindsAndClamping)
{
    PlayerShip& player = *g_player;
    player.GetProfile().SetBullets(0);
    // Adding -1 to zero rounds stays at 0, and 65500 + 100 stops at 65535, the 16-bit ceiling.
    player.AddBullets(-1);
    EXPECT_EQ(player.GetBullets(), 0);
    player.GetProfile().SetBullets(65500);
    player.AddBullets(100);
    EXPECT_EQ(player.GetBullets(), 65535);
    player.GetProfile().SetMissiles(0);
    player.GetProfile().SetEnergy(2);
    // Kinds 1 and 2 report nothing to fire. Kind 4 reads the energy, 2, and kind 0 reads the 65535
    // rounds left from above.
    EXPECT_FALSE(player.HasAmmunition(1));
    EXPECT_FALSE(player.HasAmmunition(2));
    EXPECT_TRUE(player.HasAmmunition(4));
    EXPECT_TRUE(player.HasAmmunition(0));
    player.SpendAmmunition(4);
    EXPECT_EQ(player.GetEnergy(), 1);
}

// Without a hull the armour stays; without a generator the shield is 0.
TEST_F(ShipTest, RefreshFromPartsCopesWithMissingParts)
{
    EnemyShip bare;
    bare.SetArmour(7, 7);
    bare.SetShieldPoints(5, 5, 10);
    bare.SetDead(true);
    // RefreshFromParts also clears the dead flag, so a refreshed ship is alive again.
    bare.RefreshFromParts();
    EXPECT_EQ(bare.GetArmour(), 7u);
    EXPECT_EQ(bare.GetShieldPoints(), 0u);
    EXPECT_FALSE(bare.IsDead());

    PlayerShip& player = *g_player;
    player.SetPart(0, "Test Hull");
    player.SetPart(2, "Test Shield");
    // 60 damage lowers the armour and shield of the fitted parts. The refresh then puts both back
    // to the values those parts give.
    player.TakeDamage(60);
    player.RefreshFromParts();
    EXPECT_EQ(player.GetArmour(), static_cast<uint32_t>(HULL_ARMOUR));
    EXPECT_EQ(player.GetShieldPoints(), static_cast<uint32_t>(SHIELD_STRENGTH));
}

// The centre is the box's middle turned with the ship; at heading 0 the
// position plus (h / 2, w / 2).
TEST_F(ShipTest, TheCentreFollowsTheCollisionBox)
{
    EnemyShip ship;
    PhysicalDesc& desc = *ship.GetPhysicalDesc();
    desc.SetBox(40, 30, -20, -15);
    desc.SetPosition(100.0, 200.0);
    desc.SetSpeed(0.0);
    desc.SetHeading(0.0);
    // A zero-second update at speed 0 keeps the position at (100, 200) before the centre is read:
    // 100 + 30 / 2 = 115 and 200 + 40 / 2 = 220.
    ship.Update(0.0f);
    EXPECT_NEAR(ship.GetCenterX(), 115.0, 1e-9);
    EXPECT_NEAR(ship.GetCenterY(), 220.0, 1e-9);
}
}
