#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/draw/PhysicalDesc.h"
#include "support/FightScene.h"
#include "support/ShipFolder.h"
#include "world/ships/CombatBrain.h"
#include "world/ships/EnemyShip.h"
#include "world/space/Level.h"
#include "world/ships/PartCatalog.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"
#include "world/ships/SpawnerBrain.h"
#include "world/weapons/Weapon.h"

namespace
{
constexpr double TRUE_PI = 3.14159265358979323846;

// An attacker at (1000, 1000) flying up at 100 with a machine gun, and a
// target placed by angle and distance from the attacker's centre. The
// attacker's brain is driven by hand, so nothing moves unless a test says so.
class BrainTest : public ShipFolder
{
protected:
    void SetUp() override
    {
        ShipFolder::SetUp();
        AIBrain::SetLevel(&m_level);
        m_owner = std::make_unique<EnemyShip>();
        m_owner->SetSpeedLimits(0, 1000, 100);
        m_owner->SetMaxRotation(100);
        m_owner->SetWeapon(0, static_cast<Weapon*>(g_partCatalog->Find("Machine Gun", 5)));
        Place(*m_owner, 1000.0, 1000.0, 100.0, 0.0);
        m_target = std::make_unique<EnemyShip>();
        m_target->SetSpeedLimits(0, 1000, 100);
        auto brain = std::make_unique<CombatBrain>(m_owner.get());
        m_brain = brain.get();
        m_owner->SetBrain(std::move(brain));
        m_brain->SetTarget(m_target.get());
        // Never breaks away unless a test asks.
        m_brain->SetFigures(1000.0f, 0.5f, 100);
    }

    void TearDown() override
    {
        m_owner.reset();
        m_target.reset();
        ShipFolder::TearDown();
    }

    // Position, speed and heading, then one update of no time for the
    // velocity and the centre (before any brain is attached).
    static void Place(EnemyShip& p_ship, double p_x, double p_y, double p_speed, double p_heading,
                      double p_turnRate = 0.0)
    {
        PhysicalDesc& desc = *p_ship.GetPhysicalDesc();
        desc.SetBox(2, 2, 0, 0);
        desc.SetPosition(p_x, p_y);
        desc.SetSpeed(p_speed);
        desc.SetHeading(p_heading);
        desc.SetTurnRate(p_turnRate);
        desc.SetAcceleration(0.0);
        p_ship.Update(0.0f);
    }

    // The target's centre at p_distance from the attacker's centre, p_degrees
    // clockwise of straight up.
    void PlaceTarget(double p_degrees, double p_distance, double p_speed = 0.0, double p_heading = 0.0,
                     double p_turnRate = 0.0)
    {
        const double a = p_degrees * TRUE_PI / 180.0;
        const double cx = m_owner->GetCenterX() + p_distance * std::sin(a);
        const double cy = m_owner->GetCenterY() - p_distance * std::cos(a);
        Place(*m_target, cx, cy, p_speed, p_heading, p_turnRate);
        const double dx = cx - m_target->GetCenterX();
        const double dy = cy - m_target->GetCenterY();
        Place(*m_target, cx + dx, cy + dy, p_speed, p_heading, p_turnRate);
    }

    double TurnRate() const { return m_owner->GetPhysicalDesc()->GetTurnRate(); }
    double Acceleration() const { return m_owner->GetPhysicalDesc()->GetAcceleration(); }

    // Shots and ships the brains handed to the level.
    int Handed() const
    {
        int n = 0;
        for (Entity* e = m_level.GetOutsideList(); e != nullptr; e = static_cast<Entity*>(e->GetNext()))
            ++n;
        return n;
    }

    // A carrier at (p_x, p_y) with a spawner brain, and a fighter file for
    // it to launch; the brain stays the nest's.
    SpawnerBrain& MakeNest(EnemyShip& p_nest, double p_x, double p_y)
    {
        Enemy fighter;
        MakeFile("Entity/air000.nme", EnemyBytes(fighter, true));
        auto brain = std::make_unique<SpawnerBrain>(&p_nest);
        SpawnerBrain& spawner = *brain;
        p_nest.SetBrain(std::move(brain));
        // As the level aims every ship it places.
        p_nest.SetBrainTarget(g_player.get());
        p_nest.GetPhysicalDesc()->SetPosition(p_x, p_y);
        return spawner;
    }

    Level m_level;
    std::unique_ptr<EnemyShip> m_owner;
    std::unique_ptr<EnemyShip> m_target;
    CombatBrain* m_brain = nullptr;
};

TEST_F(BrainTest, TheRangeDecidesBetweenCirclingAndAttacking)
{
    PlaceTarget(0.0, 2000.0);
    EXPECT_EQ(m_brain->Update(0, 0.01f), CombatBrain::ATTACK);
    PlaceTarget(0.0, 2000.5);
    EXPECT_EQ(m_brain->Update(1, 0.01f), CombatBrain::IDLE);
    EXPECT_DOUBLE_EQ(TurnRate(), 100.0);
    // Re-engage attacks at once; states outside 0..2 keep the brain's own.
    PlaceTarget(0.0, 500.0);
    EXPECT_EQ(m_brain->Update(2, 0.01f), CombatBrain::ATTACK);
    EXPECT_EQ(m_brain->Update(7, 0.01f), CombatBrain::ATTACK);
}

// The turn grows with the square of the error: 5 degrees, a quarter.
TEST_F(BrainTest, TheTurnFollowsTheAimError)
{
    struct Case
    {
        double degrees, rate;
    };
    // Errors read with pi = 22/7 come out a little smaller.
    const double scale = TRUE_PI / (22.0 / 7.0);
    const Case cases[] = {
        {5.0, 100.0 * std::pow(5.0 * scale / 10.0, 2)},
        {-5.0, -100.0 * std::pow(5.0 * scale / 10.0, 2)},
        {30.0, 100.0},
        {0.0, 0.0},
    };
    for (const Case& c : cases)
    {
        PlaceTarget(c.degrees, 800.0);
        m_brain->Update(1, 0.01f);
        EXPECT_NEAR(TurnRate(), c.rate, 0.01) << c.degrees;
    }
    // Dead ahead the sign is clockwise: no turn needed, but not negative.
    EXPECT_GE(TurnRate(), 0.0);
}

TEST_F(BrainTest, ALinedUpBrainFiresEveryHalfSecondOfAttack)
{
    PlaceTarget(3.0, 800.0);
    for (int i = 0; i < 6; ++i)
        m_brain->Update(1, 0.2f);
    // Fire timer 0.2, 0.4, 0.6 (fires), 0.2, 0.4, 0.6 (fires).
    EXPECT_EQ(Handed(), 2);
    // Out of line: no shot, however long.
    PlaceTarget(90.0, 800.0);
    for (int i = 0; i < 6; ++i)
        m_brain->Update(1, 0.2f);
    EXPECT_EQ(Handed(), 2);
}

// Failing to line up long enough breaks away: the turn reverses and the
// ship speeds off while the target is behind it.
TEST_F(BrainTest, LongFailedAimingBreaksAway)
{
    m_brain->SetFigures(0.0f, 100.0f, 100);
    PlaceTarget(150.0, 800.0);
    m_brain->Update(1, 0.01f);
    const double before = TurnRate();
    EXPECT_DOUBLE_EQ(Acceleration(), -100.0);
    for (int i = 0; i < 8 && !m_brain->IsEvading(); ++i)
        m_brain->Update(1, 0.5f);
    ASSERT_TRUE(m_brain->IsEvading());
    EXPECT_DOUBLE_EQ(TurnRate(), -before);
    EXPECT_DOUBLE_EQ(Acceleration(), 100.0);
}

TEST_F(BrainTest, DistanceKeeping)
{
    struct Case
    {
        double distance, acceleration;
    };
    // Keep distance 100; the target ahead and at rest (slower than us).
    const Case cases[] = {{500.0, 150.0}, {50.0, -75.0}, {180.0, -20.0}};
    for (const Case& c : cases)
    {
        PlaceTarget(0.0, c.distance);
        m_brain->Update(1, 0.01f);
        EXPECT_NEAR(Acceleration(), c.acceleration, 1e-6) << c.distance;
    }
}

TEST_F(BrainTest, InterceptPoints)
{
    // A target at rest: its centre.
    PlaceTarget(20.0, 900.0);
    Vector2 aim = m_brain->ComputeIntercept();
    EXPECT_NEAR(aim.m_x, m_target->GetCenterX(), 1e-9);
    EXPECT_NEAR(aim.m_y, m_target->GetCenterY(), 1e-9);

    // Crossing at 300: a bullet at 1300 from the attacker's centre meets it.
    PlaceTarget(0.0, 900.0, 300.0, 90.0);
    aim = m_brain->ComputeIntercept();
    const double t = (aim.m_x - m_target->GetCenterX()) / m_target->GetPhysicalDesc()->GetVelocity().m_x;
    EXPECT_GT(t, 0.0);
    EXPECT_NEAR(std::hypot(aim.m_x - m_owner->GetCenterX(), aim.m_y - m_owner->GetCenterY()), 1300.0 * t, 1e-6);

    // Turning: a finite point on its way round; at rest while turning: its centre.
    PlaceTarget(0.0, 900.0, 300.0, 90.0, 45.0);
    aim = m_brain->ComputeIntercept();
    EXPECT_TRUE(std::isfinite(aim.m_x) && std::isfinite(aim.m_y));
    PlaceTarget(0.0, 900.0, 0.0, 90.0, 45.0);
    aim = m_brain->ComputeIntercept();
    EXPECT_NEAR(aim.m_x, m_target->GetCenterX(), 1e-9);
}

// A ship at rest has no aim error: no turn, no shot.
TEST_F(BrainTest, AShipAtRestHoldsItsHeading)
{
    Place(*m_owner, 1000.0, 1000.0, 0.0, 0.0);
    PlaceTarget(45.0, 500.0);
    m_owner->GetPhysicalDesc()->SetTurnRate(30.0);
    for (int i = 0; i < 5; ++i)
        m_brain->Update(1, 0.2f);
    EXPECT_DOUBLE_EQ(TurnRate(), 0.0);
    EXPECT_EQ(Handed(), 0);
}

TEST_F(BrainTest, ASpawnerLaunchesAFighterAndStaysPut)
{
    EnemyShip nest;
    SpawnerBrain& spawner = MakeNest(nest, 700.0, 800.0);
    nest.SetDead(true);
    EXPECT_EQ(spawner.Update(0, 0.01f), 0);
    ASSERT_EQ(Handed(), 1);
    auto* launched = dynamic_cast<EnemyShip*>(m_level.GetOutsideList());
    ASSERT_NE(launched, nullptr);
    EXPECT_DOUBLE_EQ(launched->GetX(), 700.0);
    EXPECT_EQ(launched->GetArmour(), 150u);
    EXPECT_GE(spawner.GetCountdown(), 10.0f);
    EXPECT_LE(spawner.GetCountdown(), 24.0f);
    EXPECT_FALSE(nest.IsDead());
    EXPECT_DOUBLE_EQ(nest.GetPhysicalDesc()->GetSpeed(), 0.0);
    spawner.Update(0, 5.0f);
    EXPECT_EQ(Handed(), 1);
    spawner.Update(0, 20.0f);
    EXPECT_EQ(Handed(), 2);
}

// The seeded duels with shots that destroy a ship in one hit: the level
// deletes each ship destroyed, and its partner, left with no target, flies
// on without one instead of aiming at a ship that is gone. Every other brain
// aims at a ship still in the level.
TEST(BrainFightTest, ADuellistWhosePartnerIsDestroyedAimsAtNothing)
{
    constexpr int SHIPS = 40;
    FightScene scene;
    std::unique_ptr<Level> level = scene.Start(FightScene::Shape::SPREAD, SHIPS, 100000);
    FightScene::Advance(*level, 300);
    std::vector<Entity*> ships;
    FightScene::Collect(level->GetRoot(), Level::SHIPS, ships);
    ASSERT_LT(ships.size(), SHIPS + 1u) << "no ship was destroyed";
    int aimless = 0;
    for (const Entity* ship : ships)
    {
        if (ship == level->GetPlayer())
            continue;
        const Entity* target = ship->GetBrain()->GetTarget();
        if (target == nullptr)
            ++aimless;
        else
            EXPECT_NE(std::find(ships.begin(), ships.end(), target), ships.end());
    }
    EXPECT_GT(aimless, 0);
}

// A carrier's wing is sent after the pilot: it leaves headed at the player's
// ship and attacks it from across the level, where a placed fighter would
// circle until the pilot came within its reach.
TEST_F(BrainTest, ALaunchedFighterGoesAfterThePilotFromAfar)
{
    EnemyShip nest;
    SpawnerBrain& spawner = MakeNest(nest, 7000.0, 7000.0);
    struct Case
    {
        double x, y, heading;
    };
    // The player's centre, and the heading from the nest toward it.
    const Case cases[] = {{7000.0, 2000.0, 0.0}, {12000.0, 7000.0, 90.0}, {2000.0, 12000.0, 225.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.heading);
        g_player->GetPhysicalDesc()->SetPosition(c.x - g_player->GetWidth() / 2.0, c.y - g_player->GetHeight() / 2.0);
        g_player->Update(0.0f);
        const int before = Handed();
        spawner.Update(0, 30.0f);
        ASSERT_EQ(Handed(), before + 1);
        auto* launched = dynamic_cast<EnemyShip*>(m_level.GetOutsideList());
        ASSERT_NE(launched, nullptr);
        ASSERT_NE(launched->GetBrain(), nullptr);
        EXPECT_EQ(launched->GetBrain()->GetTarget(), g_player.get());
        // Headings are worked out with the game's own pi.
        const double off = std::fmod(launched->GetPhysicalDesc()->GetHeading() - c.heading + 540.0, 360.0) - 180.0;
        EXPECT_NEAR(off, 0.0, 0.1);
        launched->Update(0.0f);
        EXPECT_EQ(launched->GetBrain()->Update(CombatBrain::IDLE, 0.01f), CombatBrain::ATTACK)
            << "a wing 5000 units out circles instead of attacking";
    }
}

TEST_F(BrainTest, BrainFiguresLieInTheirRanges)
{
    CombatBrain brain(m_owner.get());
    EXPECT_GE(brain.GetEvadeInterval(), 4.5f);
    EXPECT_LE(brain.GetEvadeInterval(), 7.5f);
    EXPECT_GE(brain.GetEvadeDuration(), 0.5f);
    EXPECT_LE(brain.GetEvadeDuration(), 1.0f);
    EXPECT_GE(brain.GetKeepDistance(), 50);
    EXPECT_LE(brain.GetKeepDistance(), 165);
}
}
