#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "formats/GameRandom.h"
#include "support/CampaignRun.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"

namespace
{
// The game time at which a game is compared with another.
constexpr double COMPARED_AT = 25.0;

unsigned s_seed = 0;

unsigned ChosenSeed()
{
    return s_seed;
}

// The seed a test program pins (ZEP_TEST_SEED) reaches the games the
// harness runs: the same seed plays the same game, another seed another.
// A game here is the carrier's mission with a pilot who does nothing: its
// wings come out on the carrier's random count and fight by their brains'
// random traits, and what the radar shows after a while tells the games
// apart.
class GameSeed : public CampaignRun
{
protected:
    GameSeed() : CampaignRun(0, 1) {}

    void Shop() override {}

    void Fly() override
    {
        if (!m_print.empty() || Clock() < COMPARED_AT)
            return;
        std::ostringstream print;
        for (const PilotView::Contact& contact : m_view.Recall(0.0).contacts)
            print << static_cast<int>(contact.dot) << ' ' << std::lround(contact.x) << ' ' << std::lround(contact.y)
                  << ';';
        print << " armour " << g_player->GetArmour() << " shield " << g_player->GetShieldPoints();
        m_print = print.str();
    }

    // The game the harness plays with p_seed pinned, as seen at COMPARED_AT.
    std::string Game(unsigned p_seed)
    {
        StopGame();
        s_seed = p_seed;
        const GameRandom::SeedSource pinned = GameRandom::SetSeedSource(ChosenSeed);
        StartGame();
        m_print.clear();
        Recruit("Saves\\ace0.sav", "Ace");
        g_mission.LoadMission("HoldOut");
        Flown flown;
        std::string ending;
        FlyOnce(flown, ending);
        StopGame();
        GameRandom::SetSeedSource(pinned);
        return m_print;
    }

    std::string m_print;
};

TEST_F(GameSeed, TheSameSeedRepeatsItsGameAndAnotherPlaysAnother)
{
    const std::string first = Game(1);
    ASSERT_FALSE(first.empty()) << "the mission ended before the games were compared";
    EXPECT_EQ(Game(1), first);
    EXPECT_NE(Game(2), first);
}
} // namespace
