/*
 * Checks the game's shared random generator: its default seed, that reseeding replays the same
 * sequence, and how SeedFromClock picks its seed. The state is global, so each test seeds before
 * it draws, and the seed-source test puts back the source it found.
 */
#include "formats/GameRandom.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace
{
// Drawn during static initialisation, before anything could seed: shows both
// the default seed and that the generator is ready before main.
const int FIRST_DRAW_BEFORE_MAIN = GameRandom::Next();

// These are the first five draws after seeding with 1, and the default-seed test relies on them
// too.
const std::vector<int> SEED_ONE_SEQUENCE = {41, 18467, 6334, 26500, 19169};

std::vector<int> Draw(size_t p_count)
{
    std::vector<int> values;
    for (size_t i = 0; i < p_count; ++i)
        values.push_back(GameRandom::Next());
    return values;
}

TEST(GameRandomTest, DefaultSeedIsOne)
{
    EXPECT_EQ(FIRST_DRAW_BEFORE_MAIN, SEED_ONE_SEQUENCE[0]);
}

TEST(GameRandomTest, SeedOneGivesTheKnownSequenceEveryTime)
{
    GameRandom::Seed(1);
    EXPECT_EQ(Draw(5), SEED_ONE_SEQUENCE);
    GameRandom::Seed(1);
    EXPECT_EQ(Draw(5), SEED_ONE_SEQUENCE);
}

TEST(GameRandomTest, TheGameSeedsFromItsSourceOrElseTheClock)
{
    // SetSeedSource returns the source it replaces. Keeping it lets the last line restore it and
    // confirm that the null source set below was still in place.
    const GameRandom::SeedSource pinned = GameRandom::SetSeedSource([] { return 7u; });
    GameRandom::Seed(7);
    const std::vector<int> sevens = Draw(3);
    GameRandom::Seed(1);
    GameRandom::SeedFromClock();
    EXPECT_EQ(Draw(3), sevens);

    GameRandom::SetSeedSource(nullptr);
    const unsigned before = static_cast<unsigned>(std::time(nullptr));
    GameRandom::SeedFromClock();
    const std::vector<int> clocked = Draw(3);
    const unsigned after = static_cast<unsigned>(std::time(nullptr));
    bool found = false;
    // The clock may tick between the two reads, so every whole second from before to after is
    // tried as a seed.
    for (unsigned second = before; second <= after; ++second)
    {
        GameRandom::Seed(second);
        found = found || Draw(3) == clocked;
    }
    EXPECT_TRUE(found) << "seeded from the clock's whole seconds";
    EXPECT_EQ(GameRandom::SetSeedSource(pinned), nullptr);
}
}
