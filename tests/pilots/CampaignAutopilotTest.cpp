#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/PartsForSalePanel.h"
#include "support/CampaignRun.h"
#include "support/PilotGoal.h"
#include "support/PilotHands.h"
#include "support/PilotView.h"
#include "world/modes/MissionMode.h"
#include "world/space/PlayState.h"
#include "world/ships/PlayerShip.h"

namespace
{
using Keys = PilotHands;

// What the autopilot's hands can do: this many key changes in any second.
constexpr int KEY_CHANGES_PER_SECOND = 10;
// It looks at the screen and the radar this often (frames), and acts on what
// it sees at once.
constexpr int LOOK_EVERY = 3;
constexpr int TRIES = 3;
// Shots leave the gun this fast, on top of the ship's own speed.
constexpr double BULLET_SPEED = 1200.0;
// It keeps this many bullets in the hold, and the money for a pack.
constexpr int BULLETS_WANTED = 600;

// A pilot that proves the generated campaigns can be won: it plays both
// from a new recruit to the end in the real application, through nothing
// but the default key bindings (at most ten key changes a second), the
// mouse in the shop and what the radar and the screen show (a dot on the
// radar's rim gives the direction only; a ship shows whether it is a foe
// only on the screen). It reacts at once, leads its aim by the motion it
// sees and retries a lost mission. Whether a person can win them is the
// human-limits pilot's question.
//
// Not in the sanitizer build (see cmake/Tests.cmake).
class CampaignAutopilot : public CampaignRun
{
protected:
    CampaignAutopilot() : CampaignRun(KEY_CHANGES_PER_SECOND, TRIES) {}

    void Launch() override
    {
        m_goal.Forget();
        m_frame = 0;
    }

    // Ammunition when low, then the best shield and hull the money buys,
    // keeping enough for a refill.
    void Shop() override
    {
        if (!OpenShop())
            return;
        BuyBullets(BULLETS_WANTED);
        for (int kind : {2, 0})
            BuyBest(kind, PartsForSalePanel::PACK_PRICE);
        CloseShop();
    }

    // One look and at most one key change: fight the ship the goal names,
    // else fly onto the place it names.
    void Fly() override
    {
        if (m_frame++ % LOOK_EVERY != 0)
            return;
        const double now = Clock();
        auto want = [this, now](SDL_Scancode p_key, bool p_down) { return m_hands.Want(p_key, p_down, now); };
        const PilotView::Sight& sight = m_view.Recall(0.0);
        const PilotGoal::Target target = m_goal.Choose(sight, sight.heading, PilotGoal::HoldingOut(*Mission()));
        if (target.contact == nullptr)
        {
            want(Keys::SHOOT_FORWARD, false) || want(Keys::ROTATE_LEFT, false) || want(Keys::ROTATE_RIGHT, false) ||
                want(Keys::ACCELERATE, false) || want(Keys::DECELERATE, true);
            return;
        }

        // Lead a moving ship by the bullet's flight time.
        const PilotView::Contact& seen = *target.contact;
        double aimX = seen.x;
        double aimY = seen.y;
        if (target.fight)
        {
            const double flight = seen.distance / (BULLET_SPEED + sight.speed);
            aimX += seen.vx * flight;
            aimY += seen.vy * flight;
        }
        const double error = sight.Bearing(aimX, aimY, sight.heading);
        const double aimed = std::atan2(40.0, std::max(seen.distance, 1.0)) * 180.0 / 3.14159265358979;

        const PilotGoal::Orders orders = m_goal.Manoeuvre(target, sight, error);
        const bool left = error < -std::max(3.0, aimed / 2);
        const bool right = error > std::max(3.0, aimed / 2);
        const bool shoot = target.fight && target.foe && seen.distance < 900.0 &&
                           std::fabs(error) < std::max(4.0, aimed) && sight.bullets > 0;
        // A press fires one shot: let go first, then turn, then fire, then
        // the throttle.
        if (want(Keys::SHOOT_FORWARD, false))
            return;
        if (want(left ? Keys::ROTATE_RIGHT : Keys::ROTATE_LEFT, false) || want(Keys::ROTATE_LEFT, left) ||
            want(Keys::ROTATE_RIGHT, right))
            return;
        if (shoot && want(Keys::SHOOT_FORWARD, true))
            return;
        want(orders.accelerate ? Keys::DECELERATE : Keys::ACCELERATE, false) ||
            want(Keys::ACCELERATE, orders.accelerate) || want(Keys::DECELERATE, orders.brake);
    }

    PilotGoal m_goal;
    int m_frame = 0;
};

TEST_F(CampaignAutopilot, ARecruitWinsBothCampaigns)
{
    Recruit("Saves\\ace0.sav", "Ace");
    const Result result = PlayBoth("autopilot");
    ASSERT_TRUE(result.singleWon) << "the single-player campaign was not won";
    EXPECT_EQ(result.single.size(), 5u);
    ASSERT_TRUE(result.duelsWon) << "the two-player campaign was not won";
    EXPECT_EQ(result.duels.size(), 6u) << "three missions, each flown by both pilots";
}
} // namespace
