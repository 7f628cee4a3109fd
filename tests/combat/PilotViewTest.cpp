#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/draw/PhysicalDesc.h"
#include "support/FightScene.h"
#include "support/PilotView.h"
#include "world/space/Entity.h"
#include "world/space/Level.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"
#include "world/space/PlayState.h"

namespace
{
// A pilot's ship in the middle of a fight scene's level, nose up the screen
// (heading 0, toward smaller y), and the scene's enemies placed around it.
class PilotViewTest : public ::testing::Test
{
protected:
    static constexpr double PLAYER_X = 10000.0;
    static constexpr double PLAYER_Y = 10000.0;

    void SetUp() override
    {
        m_level = m_scene.Start(FightScene::Shape::SPREAD, 6);
        FightScene::Collect(m_level->GetRoot(), Level::SHIPS, m_ships);
        m_ships.erase(std::remove(m_ships.begin(), m_ships.end(), g_player.get()), m_ships.end());
        Place(g_player.get(), PLAYER_X, PLAYER_Y);
    }

    static void Place(Entity* p_ship, double p_x, double p_y)
    {
        PhysicalDesc* desc = p_ship->GetPhysicalDesc();
        desc->SetPosition(p_x, p_y);
        desc->SetSpeed(0.0);
        desc->SetHeading(0.0);
    }

    // The contact the view has of p_ship, or null.
    static const PilotView::Contact* Find(const PilotView::Sight& p_sight, const Entity* p_ship)
    {
        for (const PilotView::Contact& contact : p_sight.contacts)
            if (contact.id == p_ship)
                return &contact;
        return nullptr;
    }

    FightScene m_scene;
    std::unique_ptr<Level> m_level;
    std::vector<Entity*> m_ships;
    PilotView m_view;
};

TEST_F(PilotViewTest, TheRadarPlacesWithinItsReachAndOnlyTheScreenShowsAFoe)
{
    struct Case
    {
        const char* what;
        double dx;
        double dy;
        PilotView::Dot dot;
        bool onScreen;
    };
    // The ship is drawn at (512, 594) of the 1024 x 768 screen: the screen
    // reaches 594 ahead, 174 behind and 512 to each side.
    const Case CASES[] = {
        {"ahead, on the screen", 0.0, -400.0, PilotView::Dot::SHIP, true},
        {"ahead, past the screen's top", 0.0, -1500.0, PilotView::Dot::SHIP, false},
        {"beside, past the screen's edge", 800.0, 0.0, PilotView::Dot::SHIP, false},
        {"behind, past the screen's bottom", 0.0, 400.0, PilotView::Dot::SHIP, false},
        {"beyond the radar's reach ahead", 0.0, -5000.0, PilotView::Dot::RIM, false},
        {"beyond the radar's reach aslant", -2600.0, 2600.0, PilotView::Dot::RIM, false},
    };
    ASSERT_GE(m_ships.size(), std::size(CASES));
    for (size_t i = 0; i < std::size(CASES); ++i)
        Place(m_ships[i], PLAYER_X + CASES[i].dx, PLAYER_Y + CASES[i].dy);
    // One frame brings the ships' centres to their places.
    FightScene::Advance(*m_level, 1);
    m_view.Look(*m_level, *g_player);
    const PilotView::Sight& sight = m_view.Recall(0.0);

    for (size_t i = 0; i < std::size(CASES); ++i)
    {
        const Case& c = CASES[i];
        SCOPED_TRACE(c.what);
        const PilotView::Contact* contact = Find(sight, m_ships[i]);
        ASSERT_NE(contact, nullptr);
        EXPECT_EQ(contact->dot, c.dot);
        EXPECT_EQ(contact->onScreen, c.onScreen);
        // Friend or foe is known on the screen only.
        EXPECT_EQ(contact->foe, c.onScreen);
        const double trueX = m_ships[i]->GetCenterX();
        const double trueY = m_ships[i]->GetCenterY();
        const double distance = std::hypot(trueX - sight.x, trueY - sight.y);
        if (c.dot == PilotView::Dot::SHIP)
        {
            EXPECT_NEAR(contact->x, trueX, 1e-6);
            EXPECT_NEAR(contact->y, trueY, 1e-6);
            EXPECT_NEAR(contact->distance, distance, 1e-6);
        }
        else
        {
            // The direction only: the rim's point on the line to it.
            EXPECT_DOUBLE_EQ(contact->distance, PilotView::RADAR_RANGE);
            EXPECT_NEAR(std::hypot(contact->x - sight.x, contact->y - sight.y), PilotView::RADAR_RANGE, 1e-6);
            EXPECT_NEAR(sight.Bearing(contact->x, contact->y, 0.0), sight.Bearing(trueX, trueY, 0.0), 1e-6);
        }
    }
}

TEST_F(PilotViewTest, ALateLookIsTheOneTakenThatLongBeforeTheNewest)
{
    Place(m_ships[0], PLAYER_X, PLAYER_Y - 1000.0);
    EXPECT_LT(m_view.Recall(0.0).time, 0.0) << "nothing seen before the first look";
    std::vector<double> times;
    for (int frame = 0; frame < 30; ++frame)
    {
        FightScene::Advance(*m_level, 1);
        m_view.Look(*m_level, *g_player);
        times.push_back(m_level->GetClock());
    }
    EXPECT_DOUBLE_EQ(m_view.Recall(0.0).time, times.back());
    // Fifteen frames of 1/60 s make a quarter of a second.
    EXPECT_DOUBLE_EQ(m_view.Recall(0.25).time, times[times.size() - 1 - 15]);
    EXPECT_LT(m_view.Recall(1.0).time, 0.0) << "no look is a second old yet";

    // The motion of a ship is what moved between two looks.
    const PilotView::Contact* contact = Find(m_view.Recall(0.0), m_ships[0]);
    const PilotView::Contact* before = Find(m_view.Recall(1.0 / 60.0), m_ships[0]);
    ASSERT_NE(contact, nullptr);
    ASSERT_NE(before, nullptr);
    EXPECT_NEAR(contact->vx, (contact->x - before->x) * 60.0, 1e-3);
    EXPECT_NEAR(contact->vy, (contact->y - before->y) * 60.0, 1e-3);

    m_view.Forget();
    EXPECT_LT(m_view.Recall(0.0).time, 0.0);
}
} // namespace
