/*
 * Exercises weapon shots on the ShipFolder fixture: laser beam timing, strip shape and direction,
 * the three-beam fan, friendly beams riding the player's ship, the bomb's fuse and blast shape,
 * the explosion's frames, and the BFG flash and its blast around the player. Each test builds its
 * shots by hand, launches them from a bare PhysicalDesc and steps Update with fixed times, then
 * compares counts, positions and flags.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/draw/PhysicalDesc.h"
#include "support/ShipFolder.h"
#include "world/weapons/BFG.h"
#include "world/weapons/Bomb.h"
#include "world/ships/EnemyShip.h"
#include "world/weapons/Explosion.h"
#include "world/ships/KillTally.h"
#include "world/weapons/LaserBeam.h"
#include "world/weapons/MultiLaserBeam.h"
#include "world/space/PlayState.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"
#include "world/space/AIBrain.h"
#include "world/space/animation.h"

namespace
{
using BeamTest = ShipFolder;

double AngleOf(const Vector2& p_v)
{
    return std::atan2(p_v.m_y, p_v.m_x) * 180.0 / M_PI;
}

TEST_F(BeamTest, ABeamHitsForAQuarterSecondThenFades)
{
    PhysicalDesc shooter;
    LaserBeam beam;
    beam.SetDamage(12, 1);
    beam.Launch(&shooter, 16, 0);
    // A fresh beam draws its full strip of 40 triangles.
    EXPECT_EQ(beam.GetPhysicalDesc()->GetTriangleCount(), 40);
    // 0.05 steps: the age passes 0.25, then 0.30 gives 165.
    for (int i = 0; i < 6; ++i)
        beam.Update(0.05f);
    EXPECT_EQ(beam.GetPhysicalDesc()->GetTriangleCount(), 40);
    beam.Update(0.05f);
    EXPECT_EQ(beam.GetAlpha(), 165);
    // Past its hitting time the beam keeps only its fading colour and has no triangles left.
    EXPECT_EQ(beam.GetPhysicalDesc()->GetTriangleCount(), 0);
    int updates = 7;
    while (!beam.IsDead() && updates < 100)
    {
        beam.Update(0.05f);
        ++updates;
    }
    // Dead at the first update whose age is at least 0.25 + 1/7.
    EXPECT_EQ(updates, 9);
    beam.SetDead(false);
    // Clearing the dead flag does not bring a beam back.
    EXPECT_TRUE(beam.IsDead());
}

TEST_F(BeamTest, TheStripReachesEightHundredAhead)
{
    PhysicalDesc::Triangle strip[LaserBeam::STRIP_TRIANGLES];
    LaserBeam::FillStrip(strip, 0.0);
    EXPECT_DOUBLE_EQ(strip[0].m_vertex[0].m_x, 5.0);
    EXPECT_DOUBLE_EQ(strip[0].m_vertex[1].m_y, -10.0);
    // The last of the 40 triangles reaches 800 up the screen, from a first corner 5 to the side of
    // the mount.
    EXPECT_DOUBLE_EQ(strip[39].m_vertex[2].m_y, -800.0);
}

// A ship at rest has no velocity to point along: the line follows the heading.
TEST_F(BeamTest, ABeamFromAShipAtRestPointsAlongItsHeading)
{
    const Vector2 v = LaserBeam::Direction(Vector2(), 90.0, 0.0);
    // At rest, heading 90 gives a vector 2000 long along +x.
    EXPECT_NEAR(v.m_x, 2000.0, 0.001);
    EXPECT_NEAR(v.m_y, 0.0, 2.0);
    const Vector2 moving = LaserBeam::Direction(Vector2(0.0, -300.0), 90.0, 0.0);
    // Once the ship moves, the velocity sets the direction over the heading.
    EXPECT_NEAR(moving.m_y, -2000.0, 1e-9);
    const Vector2 broken = LaserBeam::Direction(Vector2(NAN, 1.0), NAN, 0.0);
    // NaN inputs still give a finite vector.
    EXPECT_TRUE(std::isfinite(broken.m_x) && std::isfinite(broken.m_y));
}

TEST_F(BeamTest, TheMultiLaserFansThreeBeamsFromOneMount)
{
    PhysicalDesc shooter;
    shooter.SetSpeed(200.0);
    // An update of no time gives the shooter its velocity before launch.
    shooter.Update(0.0f);
    MultiLaserBeam beam;
    beam.SetDamage(10, 1);
    beam.Launch(&shooter, 16, 0);
    // Three strips of 40 triangles each.
    EXPECT_EQ(beam.GetPhysicalDesc()->GetTriangleCount(), 120);
    const double ahead = AngleOf(beam.GetBeam(0));
    // The side beams sit about 29.87 degrees either side of the middle one.
    EXPECT_NEAR(AngleOf(beam.GetBeam(1)) - ahead, 29.87, 0.01);
    EXPECT_NEAR(AngleOf(beam.GetBeam(2)) - ahead, -29.87, 0.01);
    // Each strip's first corner lies 5 units from the mount.
    const PhysicalDesc::Triangle* model = beam.GetPhysicalDesc()->GetModelTriangles();
    for (int strip : {0, 40, 80})
        EXPECT_NEAR(std::hypot(model[strip].m_vertex[0].m_x, model[strip].m_vertex[0].m_y), 5.0, 1e-9);
}

// A friendly beam keeps to the player's ship; an enemy's drifts on.
TEST_F(BeamTest, FriendlyBeamsFollowThePlayer)
{
    PhysicalDesc& ship = *g_player->GetPhysicalDesc();
    ship.SetPosition(1000.0, 1000.0);
    ship.SetHeading(0.0);
    PhysicalDesc other;
    other.SetPosition(50.0, 50.0);
    LaserBeam friendly;
    friendly.SetDamage(10, 0);
    friendly.Launch(&other, 16, 0);
    LaserBeam hostile;
    hostile.SetDamage(10, 1);
    hostile.Launch(&other, 16, 0);
    // As the level hands every shot it takes.
    friendly.SetPlayerShip(g_player.get());
    hostile.SetPlayerShip(g_player.get());
    friendly.Update(0.01f);
    hostile.Update(0.01f);
    // The friendly beam sits 16 ahead of the player's ship at 1000, while the hostile one stays 16
    // from its shooter at 50.
    EXPECT_NEAR(friendly.GetX(), 1016.0, 1e-9);
    EXPECT_NEAR(friendly.GetY(), 1000.0, 1e-9);
    EXPECT_NEAR(hostile.GetX(), 66.0, 1e-9);
    ship.SetPosition(1200.0, 900.0);
    ship.SetHeading(90.0);
    friendly.Update(0.01f);
    // After the ship moves and turns, the beam keeps its 16 offset along the new heading and takes
    // that heading.
    EXPECT_NEAR(friendly.GetY(), 900.0 + 16 * PhysicalDesc::TableSin(90), 1e-9);
    EXPECT_DOUBLE_EQ(friendly.GetHeading(), 90.0);
}

TEST_F(BeamTest, ABombDetonatesJustAfterHalfASecond)
{
    PhysicalDesc shooter;
    Bomb bomb;
    bomb.SetDamage(30, 0);
    bomb.Launch(&shooter, 16, 0);
    bomb.Update(0.25f);
    bomb.Update(0.25f);
    // Half a second of fuse is not enough; one more hundredth sets it off.
    EXPECT_FALSE(bomb.IsDead());
    bomb.Update(0.01f);
    EXPECT_TRUE(bomb.IsDead());
    // The blast: four cells of four triangles meeting at the cell centres.
    const PhysicalDesc::Triangle* blast = bomb.GetBlastShape();
    const Vector2 centres[4] = {{16, 16}, {16, 48}, {48, 16}, {48, 48}};
    for (int cell = 0; cell < 4; ++cell)
    {
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_DOUBLE_EQ(blast[cell * 4 + k].m_vertex[1].m_x, centres[cell].m_x);
            EXPECT_DOUBLE_EQ(blast[cell * 4 + k].m_vertex[1].m_y, centres[cell].m_y);
        }
    }
    // Cells are 32 wide, so the last cell's outer corner lies at 64.
    EXPECT_DOUBLE_EQ(blast[15].m_vertex[0].m_x, 64.0);
}

// The explosion shows frames 0 to 6 for 0.7 s and never places its blast.
TEST_F(BeamTest, AnExplosionEndsAtItsLastFrameAndHurtsNothing)
{
    Explosion explosion;
    explosion.SetPosition(300.0f, 200.0f);
    explosion.SetDamage(30, 0);
    PhysicalDesc::Triangle shape[1] = {{{{0, 0}, {64, 0}, {0, 64}}}};
    explosion.SetTriangles(shape, 1);
    ASSERT_NE(explosion.GetAnimation(), nullptr);
    EXPECT_DOUBLE_EQ(explosion.GetAnimation()->GetX(), 300.0);
    int updates = 0;
    while (!explosion.IsDead() && updates < 100)
    {
        explosion.Update(0.1f);
        ++updates;
    }
    // Seven updates of 0.1 cover the seven frames.
    EXPECT_EQ(updates, 7);
    EXPECT_FALSE(explosion.GetPhysicalDesc()->IsPlaced());
}

TEST_F(BeamTest, TheBFGFlashFadesFasterAndFaster)
{
    struct Case
    {
        float dt;
        int redGone, dead;
    };
    // The counts depend on the step. At 1/60 the red is gone after 58 updates, near 0.97 s, and
    // death comes at 86. At 1/30 these are 40 and 59, near 1.33 and 1.97 s.
    for (const Case& c : {Case{1.0f / 60.0f, 58, 86}, Case{1.0f / 30.0f, 40, 59}})
    {
        BFGShot shot;
        PhysicalDesc shooter;
        shot.Launch(&shooter, 0, 0);
        int redGone = 0;
        int update = 0;
        while (!shot.IsDead() && update < 1000)
        {
            shot.Update(c.dt);
            ++update;
            if (redGone == 0 && shot.GetRed() == 0)
                redGone = update;
        }
        EXPECT_EQ(redGone, c.redGone) << c.dt;
        EXPECT_EQ(update, c.dead) << c.dt;
    }
}

// Hostile ships within 1000 units of the player's ship go, with their kill;
// the player and ships farther away stay.
TEST_F(BeamTest, TheBlastIsCentredOnThePlayer)
{
    g_multiplayer = 1;
    g_player->GetPhysicalDesc()->SetPosition(3000.0, 3000.0);
    auto near = std::make_unique<EnemyShip>();
    auto far = std::make_unique<EnemyShip>();
    near->SetBrain(near->CreateBrain(0));
    far->SetBrain(far->CreateBrain(0));
    near->GetPhysicalDesc()->SetPosition(3999.0, 3000.0);
    far->GetPhysicalDesc()->SetPosition(3000.0, 4001.0);
    // The blast walks the chain of entities from the player, so both enemies are linked in after
    // it.
    g_player->SetNext(near.get());
    near->SetNext(far.get());
    BFGShot::Blast(g_player.get(), g_player.get());
    // near is 999 from the player and goes; far is 1001 away and stays.
    EXPECT_TRUE(near->IsDead());
    EXPECT_FALSE(far->IsDead());
    EXPECT_FALSE(g_player->IsDead());
    // Kill tally entry 0 records the one kill.
    EXPECT_EQ(g_killTally.GetKills(0), 1u);
    // The chain is unlinked before the enemies are freed, so the player's chain points at nothing
    // that is gone.
    near->SetNext(nullptr);
    g_player->SetNext(nullptr);
}
}
