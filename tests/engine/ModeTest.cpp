#include <gtest/gtest.h>

#include "engine/shell/Mode.h"
#include "support/StubMode.h"

namespace
{
int s_playersCreated = 0;

void CreatePlayer()
{
    ++s_playersCreated;
}
}

// The one player ship is made by the first mode constructed and then kept
// across every mode switch.
TEST(ModeTest, OnlyTheFirstModeConstructedCreatesThePlayer)
{
    Mode::SetPlayerFactory(CreatePlayer);
    {
        StubMode first;
        EXPECT_EQ(s_playersCreated, 1);
    }
    StubMode second;
    StubMode third;
    EXPECT_EQ(s_playersCreated, 1);
    Mode::SetPlayerFactory(nullptr);
}

// A second run in the same process (a test after a test) sets the factory
// again and gets a player of its own; without a factory nothing is made.
TEST(ModeTest, EachRunThatSetsTheFactoryCreatesItsPlayer)
{
    s_playersCreated = 0;
    for (int run = 1; run <= 2; ++run)
    {
        Mode::SetPlayerFactory(CreatePlayer);
        StubMode first;
        StubMode second;
        EXPECT_EQ(s_playersCreated, run);
        Mode::SetPlayerFactory(nullptr);
    }
    StubMode unwired;
    EXPECT_EQ(s_playersCreated, 2);
}
