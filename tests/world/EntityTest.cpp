#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/draw/PhysicalDesc.h"
#include "world/space/AIBrain.h"
#include "world/space/Camera.h"
#include "world/space/Entity.h"
#include "world/campaign/Mission.h"

namespace
{
// A brain that answers its state plus one and remembers what it was given.
class CountingBrain : public AIBrain
{
public:
    int32_t Update(int32_t p_state, float p_dt) override
    {
        m_lastState = p_state;
        m_lastDt = p_dt;
        return p_state + 1;
    }
    int32_t m_lastState = -100;
    float m_lastDt = 0.0f;
};

class EntityTest : public ::testing::Test
{
protected:
    void TearDown() override { g_mission.ClearNames(); }
};

TEST_F(EntityTest, StartsAsAnUnnamedEnemyWithoutParts)
{
    Entity entity;
    EXPECT_EQ(entity.GetFaction(), Entity::ENEMY);
    EXPECT_TRUE(entity.IsFaction(1));
    EXPECT_EQ(entity.GetStamp(), 0);
    EXPECT_EQ(entity.GetRadarScale(), 5);
    EXPECT_EQ(entity.GetName(), nullptr);
    EXPECT_EQ(entity.GetBrain(), nullptr);
    EXPECT_EQ(entity.GetPhysicalDesc(), nullptr);
    // A plain entity has no centre of its own, wherever it is.
    entity.InitPhysics();
    entity.SetPosition(40, 50);
    EXPECT_EQ(entity.GetCenterX(), 0.0);
    EXPECT_EQ(entity.GetCenterY(), 0.0);
    // Hits are ignored, and drawing without an image is harmless.
    entity.TakeDamage(1000);
    EXPECT_TRUE(entity.Draw());
    EXPECT_TRUE(entity.DrawAt(1, 2, 3));
}

TEST_F(EntityTest, UpdateCountsRunsTheBrainAndMoves)
{
    Entity entity;
    entity.InitPhysics();
    entity.GetPhysicalDesc()->SetHeading(90);
    entity.GetPhysicalDesc()->SetSpeed(100);
    auto brain = std::make_unique<CountingBrain>();
    CountingBrain* seen = brain.get();
    entity.SetBrain(std::move(brain));

    EXPECT_TRUE(entity.Update(0.5f));
    EXPECT_TRUE(entity.Update(0.25f));
    EXPECT_EQ(entity.GetStamp(), 2);
    // The brain gets back the state it answered the frame before.
    EXPECT_EQ(seen->m_lastState, 1);
    EXPECT_FLOAT_EQ(seen->m_lastDt, 0.25f);
    EXPECT_EQ(entity.GetBrainState(), 2);
    EXPECT_GT(entity.GetX(), 70.0);
    entity.ResetStamp();
    EXPECT_EQ(entity.GetStamp(), 0);

    // Without a brain or a physical description an update only counts.
    Entity bare;
    EXPECT_TRUE(bare.Update(1.0f));
    EXPECT_EQ(bare.GetStamp(), 1);
    EXPECT_EQ(bare.GetBrainState(), 0);
}

TEST_F(EntityTest, BrainTargetNeedsABrain)
{
    Entity target;
    Entity hunter;
    hunter.SetBrainTarget(&target); // no brain: nothing happens
    EXPECT_EQ(hunter.GetBrain(), nullptr);
    hunter.SetBrain(std::make_unique<AIBrain>());
    hunter.SetBrainTarget(&target);
    EXPECT_EQ(hunter.GetBrain()->GetTarget(), &target);
    // The plain brain does nothing and answers -1.
    hunter.Update(0.1f);
    EXPECT_EQ(hunter.GetBrainState(), -1);
}

// A target that goes leaves every brain that aimed at it with none, whatever
// came and went before: hunters deleted before it, a brain that turned to
// another target, one aiming at its own ship. Brains aiming elsewhere keep
// their targets.
TEST_F(EntityTest, ADeletedTargetLeavesNoBrainAimingAtIt)
{
    auto first = std::make_unique<Entity>();
    auto second = std::make_unique<Entity>();
    std::unique_ptr<Entity> hunters[5];
    for (auto& hunter : hunters)
    {
        hunter = std::make_unique<Entity>();
        hunter->SetBrain(std::make_unique<AIBrain>());
        hunter->SetBrainTarget(first.get());
    }
    AIBrain loose;
    loose.SetTarget(first.get());
    hunters[3]->SetBrainTarget(second.get());
    hunters[4]->SetBrainTarget(hunters[4].get());
    // The last to take aim, the first and one between go before the target.
    hunters[0].reset();
    hunters[2].reset();
    hunters[4].reset();
    first.reset();
    EXPECT_EQ(hunters[1]->GetBrain()->GetTarget(), nullptr);
    EXPECT_EQ(loose.GetTarget(), nullptr);
    EXPECT_EQ(hunters[3]->GetBrain()->GetTarget(), second.get());
    // A brain given its target again, or a new brain, aims as before.
    hunters[1]->SetBrainTarget(second.get());
    hunters[1]->SetBrainTarget(second.get());
    hunters[3]->SetBrain(std::make_unique<AIBrain>());
    hunters[3]->SetBrainTarget(second.get());
    loose.SetTarget(second.get());
    second.reset();
    EXPECT_EQ(hunters[1]->GetBrain()->GetTarget(), nullptr);
    EXPECT_EQ(hunters[3]->GetBrain()->GetTarget(), nullptr);
    EXPECT_EQ(loose.GetTarget(), nullptr);
}

TEST_F(EntityTest, DestroyingANamedEntityLeavesItsNameWithNoObject)
{
    Mission::Registry& names = g_mission.GetRegistry();
    auto named = std::make_unique<Entity>();
    named->SetName("convoy");
    named->EnterName("beacon", names); // the earlier name is replaced
    named.reset();
    ASSERT_EQ(names.count("beacon"), 1u);
    EXPECT_EQ(names["beacon"], nullptr);
    EXPECT_EQ(names.count("convoy"), 0u);

    // The entry is cleared even when the name now belongs to another object,
    // and created when it was missing.
    Entity other;
    auto first = std::make_unique<Entity>();
    first->EnterName("relay", names);
    names["relay"] = &other;
    first.reset();
    EXPECT_EQ(names["relay"], nullptr);

    // An unnamed entity leaves the registry alone.
    const size_t before = names.size();
    {
        Entity unnamed;
    }
    EXPECT_EQ(names.size(), before);
}

TEST(CameraTest, HeadingIsTheNegatedShipHeadingInOneTurn)
{
    struct Case
    {
        double set;
        double heading;
    };
    for (const Case& c : {Case{90, 270}, Case{-30, 30}, Case{0, 0}, Case{359, 1}})
    {
        Camera camera;
        camera.SetHeading(c.set);
        EXPECT_DOUBLE_EQ(camera.GetHeading(), c.heading) << c.set;
    }
    Camera camera;
    camera.Rotate(false);
    EXPECT_DOUBLE_EQ(camera.GetHeading(), 359);
    camera.Rotate(true);
    EXPECT_DOUBLE_EQ(camera.GetHeading(), 0);
}

TEST(CameraTest, FollowsOneUnitAheadOfTheTarget)
{
    Entity ship;
    ship.InitPhysics();
    ship.SetPosition(1000, 2000);
    ship.GetPhysicalDesc()->SetHeading(90);
    ship.GetPhysicalDesc()->Update(0.0f); // at rest: along the heading
    Camera camera;
    camera.Follow(&ship);
    EXPECT_NEAR(camera.GetX(), 1001, 1e-3);
    EXPECT_NEAR(camera.GetY(), 2000, 1e-3);

    // Moving, it leads along the velocity (strafing not included).
    ship.GetPhysicalDesc()->SetHeading(180);
    ship.GetPhysicalDesc()->SetSpeed(300);
    ship.GetPhysicalDesc()->SetSideFactor(1.0);
    ship.GetPhysicalDesc()->Update(0.0f);
    camera.Follow(&ship);
    EXPECT_NEAR(camera.GetX(), 1000, 1e-2);
    EXPECT_NEAR(camera.GetY(), 2001, 1e-3);
}

TEST(CameraTest, ShipIsDrawnBelowTheCentrePointingUp)
{
    for (double heading : {0.0, 45.0, 90.0, 200.0, 359.0})
    {
        Entity ship;
        ship.InitPhysics();
        ship.SetPosition(3000, 2500);
        ship.GetPhysicalDesc()->SetHeading(heading);
        ship.GetPhysicalDesc()->Update(0.0f);
        Camera camera;
        camera.Follow(&ship);
        camera.SetHeading(heading);
        camera.Apply();

        double x = 0, y = 0;
        camera.ToScreen(ship.GetX(), ship.GetY(), x, y);
        EXPECT_NEAR(x, 512, 2.0) << heading;
        EXPECT_NEAR(y, 594, 2.0) << heading;
        // A point ahead of the ship is straight above it on the screen.
        const double radians = heading * PhysicalDesc::DEG_TO_RAD;
        double aheadX = 0, aheadY = 0;
        camera.ToScreen(ship.GetX() + 100 * std::sin(radians), ship.GetY() - 100 * std::cos(radians), aheadX, aheadY);
        EXPECT_NEAR(aheadX, x, 2.0) << heading;
        EXPECT_NEAR(aheadY, y - 100, 2.0) << heading;

        // The visible square: 768 each way around the followed point.
        const Camera::Rect& view = camera.GetVisible();
        EXPECT_EQ(view.m_left, static_cast<int>(camera.GetX() - 768));
        EXPECT_EQ(view.m_bottom, static_cast<int>(camera.GetY() + 768));
    }
}
} // namespace
