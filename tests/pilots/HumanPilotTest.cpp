#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "formats/AtomicFile.h"
#include "frontend/PartsForSalePanel.h"
#include "support/CampaignRun.h"
#include "support/PilotGoal.h"
#include "support/PilotHands.h"
#include "support/PilotView.h"
#include "support/TestSeed.h"
#include "world/modes/MissionMode.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"

namespace
{
using Keys = PilotHands;

// What a pilot can do, and how it goes about a campaign.
struct Limits
{
    // Each decision acts on what the pilot saw this long ago (game time).
    double reactionSeconds;
    int decisionsPerSecond;
    // It steers at where it saw the target, missing by up to this much
    // either way.
    double aimErrorDegrees;
    // Whether it spends its money at the briefings.
    bool shops;
};

// A person's limits.
constexpr Limits HUMAN = {0.25, 5, 4.0, true};
// A careless player's: late, rough and slow, who never opens the shop.
constexpr Limits CARELESS = {0.8, 2, 12.0, false};

// Presses and let-goes of keys in any one second.
constexpr int KEY_CHANGES_PER_SECOND = 6;
// One press per shot, at most this many presses in any one second, and only
// at a target this near.
constexpr int SHOTS_PER_SECOND = 5;
constexpr double FIRE_RANGE = 900.0;
// A lost mission is flown at most this many times.
constexpr int TRIES = 3;

// How it flies
// A finger stays on the fire key this long for one shot.
constexpr double TAP_SECONDS = 0.05;
// Closer to the aim than this (or than the target's half width as the
// screen shows it), it stops turning and believes its nose on the target:
// it fires then, though only its own unsteady aim says so.
constexpr double ON_TARGET_DEGREES = 2.0;

// How it shops, as a newcomer: bullets while it has fewer than this many,
// then the best shield and hull it can afford while keeping the money for
// as many bullets.
constexpr int BULLETS_WANTED = 300;
constexpr int32_t MONEY_KEPT = BULLETS_WANTED / 100 * PartsForSalePanel::PACK_PRICE;

// The seeds flown, each by a test run of its own; the pilot passes when it
// wins every mission on this many of them.
constexpr unsigned SEEDS[] = {ZEP_PILOT_SEEDS};
constexpr int SEEDS_TO_WIN = 4;

std::string ResultFile(unsigned p_seed)
{
    return std::string(ZEP_PILOT_RESULTS) + "/seed-" + std::to_string(p_seed) + ".txt";
}

// A pilot within limits: it sees what the screen and the radar show, its
// reaction time late; it decides a few times a second; its hands make six
// key changes a second, one press per shot; it aims where it saw its
// target, not ahead of it, and not exactly there, and fires when it
// believes its nose is on it; it shops as a newcomer, if at all, and gives
// up a mission after three lost tries.
//
// Not in the sanitizer build (see cmake/Tests.cmake).
class LimitedPilot : public CampaignRun
{
protected:
    explicit LimitedPilot(const Limits& p_limits)
        : CampaignRun(KEY_CHANGES_PER_SECOND, TRIES), m_limits(p_limits), m_random(TestSeed::Pinned())
    {
    }

    void Shop() override
    {
        if (!m_limits.shops || !OpenShop())
            return;
        BuyBullets(BULLETS_WANTED);
        for (int kind : {2, 0})
            BuyBest(kind, MONEY_KEPT);
        CloseShop();
    }

    void Launch() override
    {
        m_goal.Forget();
        m_nextDecision = 0.0;
        m_presses.clear();
        m_fireUntil = -1.0;
        m_turnUntil = -1.0;
    }

    void Fly() override
    {
        const double now = Clock();
        Finish(now);
        if (now + 1e-9 < m_nextDecision)
            return;
        const PilotView::Sight& sight = m_view.Recall(m_limits.reactionSeconds);
        if (sight.time < 0.0)
            return;
        m_nextDecision = now + 1.0 / m_limits.decisionsPerSecond;
        Decide(sight, now);
    }

    // The let-go that ends a tap, once its time has come and the hands have
    // a change left.
    void Finish(double p_now)
    {
        if (m_fireUntil >= 0.0 && p_now + 1e-9 >= m_fireUntil && m_hands.Want(Keys::SHOOT_FORWARD, false, p_now))
            m_fireUntil = -1.0;
        if (m_turnUntil >= 0.0 && p_now + 1e-9 >= m_turnUntil &&
            (m_hands.Want(Keys::ROTATE_LEFT, false, p_now) || m_hands.Want(Keys::ROTATE_RIGHT, false, p_now)))
            m_turnUntil = -1.0;
    }

    // Where the nose points now: as it was seen, turned on by what the
    // hands have done since.
    double Nose(const PilotView::Sight& p_sight, double p_now) const
    {
        const double turned = m_hands.HeldBetween(Keys::ROTATE_RIGHT, p_sight.time, p_now) -
                              m_hands.HeldBetween(Keys::ROTATE_LEFT, p_sight.time, p_now);
        return p_sight.heading + turned * g_player->GetMaxRotation();
    }

    // A number from -1 to 1 off the pilot's own seeded sequence.
    double Wobble() { return static_cast<double>(m_random()) / 4294967295.0 * 2.0 - 1.0; }

    void Decide(const PilotView::Sight& p_sight, double p_now)
    {
        const double nose = Nose(p_sight, p_now);
        const PilotGoal::Target target = m_goal.Choose(p_sight, nose, PilotGoal::HoldingOut(*Mission()));
        if (target.contact == nullptr)
        {
            const PilotGoal::Orders orders = m_goal.Manoeuvre(target, p_sight, 0.0);
            Turn(0.0, p_now);
            Throttle(orders.accelerate, orders.brake, p_now);
            return;
        }
        const PilotView::Contact& seen = *target.contact;
        const double bearing = p_sight.Bearing(seen.x, seen.y, nose);
        // The pilot turns until it believes its nose is on the target, and
        // fires when it believes so and the target allows it: its own
        // unsteady aim is all it knows of where its nose points.
        const PilotGoal::Orders orders = m_goal.Manoeuvre(target, p_sight, bearing);
        const double aim = bearing + m_limits.aimErrorDegrees * Wobble();
        const double onTarget = std::max(ON_TARGET_DEGREES, seen.HalfWidthDegrees());
        if (std::fabs(aim) <= onTarget && target.fight && target.foe && seen.distance <= FIRE_RANGE &&
            p_sight.bullets > 0)
            Shoot(p_now);
        Turn(orders.chase && std::fabs(aim) > onTarget ? aim : 0.0, p_now);
        Throttle(orders.accelerate, orders.brake, p_now);
    }

    // Turns by p_degrees (positive to the right): a tap when the turn takes
    // less than the time to the next decision, else the key held.
    void Turn(double p_degrees, double p_now)
    {
        const bool right = p_degrees > 0.0;
        const SDL_Scancode toward = right ? Keys::ROTATE_RIGHT : Keys::ROTATE_LEFT;
        const SDL_Scancode away = right ? Keys::ROTATE_LEFT : Keys::ROTATE_RIGHT;
        if (std::fabs(p_degrees) <= ON_TARGET_DEGREES)
        {
            m_hands.Want(Keys::ROTATE_LEFT, false, p_now);
            m_hands.Want(Keys::ROTATE_RIGHT, false, p_now);
            m_turnUntil = -1.0;
            return;
        }
        m_hands.Want(away, false, p_now);
        if (m_hands.IsDown(away))
            return;
        const double seconds = std::fabs(p_degrees) / std::max<double>(g_player->GetMaxRotation(), 1.0);
        const bool tap = seconds < 1.0 / m_limits.decisionsPerSecond;
        // A tap needs its let-go too.
        if (!m_hands.IsDown(toward) && m_hands.ChangesLeft(p_now) < (tap ? 2 : 1))
            return;
        m_hands.Want(toward, true, p_now);
        if (m_hands.IsDown(toward))
            m_turnUntil = tap ? p_now + seconds : -1.0;
    }

    void Shoot(double p_now)
    {
        while (!m_presses.empty() && m_presses.front() <= p_now - 1.0 + 1e-9)
            m_presses.pop_front();
        if (static_cast<int>(m_presses.size()) >= SHOTS_PER_SECOND || m_hands.IsDown(Keys::SHOOT_FORWARD) ||
            m_hands.ChangesLeft(p_now) < 2)
            return;
        if (m_hands.Want(Keys::SHOOT_FORWARD, true, p_now))
        {
            m_presses.push_back(p_now);
            m_fireUntil = p_now + TAP_SECONDS;
        }
    }

    void Throttle(bool p_accelerate, bool p_brake, double p_now)
    {
        m_hands.Want(p_accelerate ? Keys::DECELERATE : Keys::ACCELERATE, false, p_now);
        m_hands.Want(Keys::ACCELERATE, p_accelerate, p_now);
        m_hands.Want(Keys::DECELERATE, p_brake && !p_accelerate, p_now);
    }

    Limits m_limits;
    PilotGoal m_goal;
    std::mt19937 m_random;
    double m_nextDecision = 0.0;
    // When the fire key and a turning key are to be let go (-1: held on).
    double m_fireUntil = -1.0;
    double m_turnUntil = -1.0;
    std::deque<double> m_presses;
};

// The human-limits pilot. Each seed of the game is flown by a test run of
// its own (see cmake/Tests.cmake), which records its log; the verdicts
// below read them all.
class HumanPilot : public LimitedPilot
{
protected:
    HumanPilot() : LimitedPilot(HUMAN) {}
};

class CarelessPilot : public LimitedPilot
{
protected:
    CarelessPilot() : LimitedPilot(CARELESS) {}
};

// One mission of a seed's log, as the pilot's run wrote it.
struct LoggedMission
{
    std::string mission;
    int pilot = 0;
    bool won = false;
    int tries = 0;
    int armourLost = 0;
    int shieldLost = 0;
};

// The single-player missions of the seed's log; false when the seed has no
// result.
bool ReadLog(unsigned p_seed, std::vector<LoggedMission>& p_missions)
{
    std::ifstream in(ResultFile(p_seed));
    std::string first;
    if (!std::getline(in, first))
        return false;
    for (std::string line; std::getline(in, line);)
    {
        LoggedMission logged;
        char mission[32] = {};
        char outcome[8] = {};
        const size_t cost = line.find(", lost ");
        if (std::sscanf(line.c_str(), " %31s pilot %d: %7s in %d", mission, &logged.pilot, outcome, &logged.tries) !=
                4 ||
            cost == std::string::npos ||
            std::sscanf(line.c_str() + cost, ", lost %d armour and %d shield", &logged.armourLost,
                        &logged.shieldLost) != 2)
            continue;
        logged.mission = mission;
        logged.won = std::string(outcome) == "won";
        p_missions.push_back(logged);
    }
    return true;
}

TEST_F(HumanPilot, PlaysBothCampaignsOnItsSeed)
{
    const unsigned seed = TestSeed::Pinned();
    const std::string file = ResultFile(seed);
    std::filesystem::create_directories(ZEP_PILOT_RESULTS);
    std::filesystem::remove(file);
    Recruit("Saves\\ace0.sav", "Ace");
    const std::clock_t started = std::clock();
    const std::string tag = "pilot, seed " + std::to_string(seed);
    const Result result = PlayBoth(tag.c_str());
    const double cpu = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;

    // A lost campaign is this seed's result, not a failure: the verdict
    // weighs the seeds.
    std::ostringstream log;
    log << "seed " << seed << ": " << (result.singleWon && result.duelsWon ? "won" : "LOST") << " (" << cpu
        << " s of processor time)\n";
    for (const auto* campaign : {&result.single, &result.duels})
        for (const Flown& flown : *campaign)
            log << "  " << Describe(flown) << "\n";
    AtomicFile out;
    ASSERT_TRUE(out.Begin(std::filesystem::absolute(file).string()));
    std::fputs(log.str().c_str(), out.Stream());
    ASSERT_TRUE(out.Commit());
}

TEST(HumanPilotVerdict, WinsEveryMissionOnFourOfFiveSeeds)
{
    int won = 0;
    for (unsigned seed : SEEDS)
    {
        std::ifstream in(ResultFile(seed));
        std::string first;
        if (!std::getline(in, first))
        {
            std::printf("seed %u: no result (its run did not finish)\n", seed);
            continue;
        }
        std::printf("%s\n", first.c_str());
        for (std::string line; std::getline(in, line);)
            std::printf("%s\n", line.c_str());
        if (first.find(": won") != std::string::npos)
            ++won;
    }
    EXPECT_GE(won, SEEDS_TO_WIN) << "the pilot won every mission on " << won << " of " << std::size(SEEDS) << " seeds";
}

// The campaign grows harder toward its end: averaged over the seeds, the
// carrier's wings and the raid leader's base each cost the pilot more of
// its ship (armour and shield lost in the won try) than the first patrol.
TEST(HumanPilotVerdict, TheLastMissionsCostMoreThanThePatrol)
{
    struct Sum
    {
        int seeds = 0;
        double tries = 0.0;
        double armour = 0.0;
        double shield = 0.0;
    };
    std::map<std::string, Sum> sums;
    std::vector<std::string> order;
    for (unsigned seed : SEEDS)
    {
        std::vector<LoggedMission> missions;
        if (!ReadLog(seed, missions))
            continue;
        for (const LoggedMission& logged : missions)
        {
            const std::string key = logged.mission + (logged.pilot > 1 ? " (pilot 2)" : "");
            if (!sums.count(key))
                order.push_back(key);
            Sum& sum = sums[key];
            if (!logged.won)
                continue;
            ++sum.seeds;
            sum.tries += logged.tries;
            sum.armour += logged.armourLost;
            sum.shield += logged.shieldLost;
        }
    }
    std::printf("%-20s %5s %7s %8s %8s\n", "mission", "won", "tries", "armour", "shield");
    for (const std::string& key : order)
    {
        const Sum& sum = sums[key];
        const double n = std::max(sum.seeds, 1);
        std::printf("%-20s %5d %7.1f %8.1f %8.1f\n", key.c_str(), sum.seeds, sum.tries / n, sum.armour / n,
                    sum.shield / n);
    }
    auto cost = [&sums](const std::string& p_mission) {
        const Sum& sum = sums[p_mission];
        return sum.seeds > 0 ? (sum.armour + sum.shield) / sum.seeds : -1.0;
    };
    ASSERT_GE(cost("Patrol"), 0.0) << "no seed won the patrol";
    for (const char* late : {"HoldOut", "Strike"})
    {
        ASSERT_GE(cost(late), 0.0) << "no seed won " << late;
        EXPECT_GT(cost(late), cost("Patrol")) << late << " costs no more than the patrol";
    }
}

// A player who reacts late, aims roughly, decides slowly and never shops
// does not get through the campaign: its end asks more than carelessness.
TEST_F(CarelessPilot, DoesNotWinTheCampaign)
{
    Recruit("Saves\\ace0.sav", "Ace");
    const Result result = PlaySingle("careless pilot");
    ASSERT_FALSE(result.single.empty());
    EXPECT_FALSE(result.singleWon) << "a careless pilot won the campaign";
}
} // namespace
