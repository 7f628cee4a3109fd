#include <gtest/gtest.h>

#include "engine/Mode.h"

namespace
{
class EmptyMode : public Mode
{
public:
    bool Initialize() override { return true; }
    bool Shutdown() override { return true; }
    int Update(float) override { return 6; }
    bool Draw() override { return true; }
    bool HandleInput(InputSystem*) override { return true; }
};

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
        EmptyMode first;
        EXPECT_EQ(s_playersCreated, 1);
    }
    EmptyMode second;
    EmptyMode third;
    EXPECT_EQ(s_playersCreated, 1);
    Mode::SetPlayerFactory(nullptr);
}
