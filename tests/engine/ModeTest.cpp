#include <gtest/gtest.h>

#include "engine/Mode.h"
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
